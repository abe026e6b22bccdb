// Draws a round screen's value on a surface: fills, texture and dot pixels, and the texts in their
// fonts and colours.
#include "paint/round_painter.h"

#include <cstdio>

#include "game/palette.h"
#include "paint/field_texture.h"
#include "paint/screen_rect.h"
#include "platform/translate.h"

namespace {

constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT kBottomLine = DT_SINGLELINE | DT_BOTTOM | DT_CENTER;
constexpr UINT kTopLine = DT_SINGLELINE | DT_CENTER;

// Whether left and right, side by side, are the whole of all.
bool SideBySideCover(const game::Rect& left, const game::Rect& right, const game::Rect& all) {
  return left.left == all.left && left.top == all.top && left.bottom == all.bottom && right.left == left.right &&
         right.top == all.top && right.right == all.right && right.bottom == all.bottom;
}

void DrawLine(CDC& dc, const char* text, const game::Rect& box, UINT format) {
  CRect rect = ToCRect(box);
  dc.DrawText(text, -1, &rect, format);
}

void Fill(CDC& dc, const game::Rect& box, CBrush& brush) {
  const CRect rect = ToCRect(box);
  dc.FillRect(&rect, &brush);
}

void DrawPastScores(CDC& dc, const game::RoundScreen& screen, const ScreenTools& tools) {
  dc.SelectObject(&tools.fontSmall);
  dc.SetTextColor(game::kTextDarkRed);
  DrawLine(dc, AfxTranslate("Screen", "Past Scores"), screen.pastScoresHeading, kCentred);
  for (const game::PastScoreRow& row : screen.pastScores) {
    std::snprintf(tools.szText.data(), tools.szText.size(), "%i", row.score);
    DrawLine(dc, tools.szText.data(), row.row, kCentred);
    tools.brSwatch.CreateSolidBrush(row.swatchColour);
    Fill(dc, row.swatch, tools.brSwatch);
    tools.brSwatch.DeleteObject();
  }
}

}  // namespace

void PaintRoundScreen(CDC& dc, const game::RoundScreen& screen, const ScreenTools& tools) {
  dc.SetBkMode(TRANSPARENT);
  // Each client pixel is written once where field and panel cover the client: the field's picture
  // holds its white.
  if (!SideBySideCover(screen.field, screen.panel, screen.client)) Fill(dc, screen.client, tools.brWhite);
  Fill(dc, screen.panel, tools.brPanel);
  FillAndScatterField(dc, screen.field, screen.textureDrawX, screen.textureDrawY, tools.brWhite.GetColor());
  for (const game::Point& offset : screen.dot.pattern) {
    dc.SetPixel(screen.dot.centre.x + offset.x, screen.dot.centre.y + offset.y, screen.dot.colour);
  }

  dc.SelectObject(&tools.fontPanel);
  dc.SetTextColor(game::kTextDarkRed);
  std::snprintf(tools.szNumber.data(), tools.szNumber.size(), "%i", screen.round);
  std::snprintf(tools.szText.data(), tools.szText.size(), "%s%s", AfxTranslate("Screen", "Round# "),
                tools.szNumber.data());
  DrawLine(dc, tools.szText.data(), screen.roundLabel, kCentred);
  DrawLine(dc, AfxTranslate("Screen", "Score"), screen.scoreLabel, kCentred);
  std::snprintf(tools.szNumber.data(), tools.szNumber.size(), "%i", screen.score);
  DrawLine(dc, tools.szNumber.data(), screen.scoreValue, kCentred);
  if (!screen.gameOver) return;

  DrawLine(dc, AfxTranslate("Screen", "To play again, press the End key"), screen.field, kBottomLine);
  DrawPastScores(dc, screen, tools);
  dc.SelectObject(&tools.fontNotice);
  dc.SetTextColor(game::kNoticeDarkTeal);
  DrawLine(dc, AfxTranslate("Screen", "To print past scores, press the Ctrl and P keys"), screen.field, kTopLine);
}
