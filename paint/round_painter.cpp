// Draws the parts of a round screen on a surface: fills, texture and dot pixels, and the texts in
// their fonts and colours.
#include "paint/round_painter.h"

#include <cstdio>
#include <utility>

#include "game/palette.h"
#include "paint/field_texture.h"
#include "paint/screen_rect.h"

namespace {

// Paints a round screen piece by piece on a borrowed surface with borrowed brushes and fonts. The
// fills depend on order: FillClient only stores its rectangle, FillPanel paints and stores the
// panel, and Texture then decides whether the client's white is needed at all. The text methods
// each select their own font and colour, so they do not rely on one another's settings.
constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT kBottomLine = DT_SINGLELINE | DT_BOTTOM | DT_CENTER;
// With neither DT_VCENTER nor DT_BOTTOM the line sits at the top of its box.
constexpr UINT kTopLine = DT_SINGLELINE | DT_CENTER;

// Whether left and right, side by side, are the whole of all.
bool SideBySideCover(const game::Rect& left, const game::Rect& right, const game::Rect& all) {
  // Right edges are exclusive, so touching rectangles share one coordinate: a field 0 to 300 and a
  // panel 300 to 400 cover a client 0 to 400. A panel on the left of the field does not count as
  // covering.
  return left.left == all.left && left.top == all.top && left.bottom == all.bottom && right.left == left.right &&
         right.top == all.top && right.right == all.right && right.bottom == all.bottom;
}

}  // namespace

void RoundScreenPainter::DrawLine(const char* text, const game::Rect& box, UINT format) {
  CRect rect = ToCRect(box);
  m_dc.DrawText(text, -1, &rect, format);
}

void RoundScreenPainter::FillClient(const game::Rect& client) {
  m_dc.SetBkMode(TRANSPARENT);
  m_client = client;
  m_bClientFillWaits = true;
}

void RoundScreenPainter::FillPanel(const game::Rect& panel) {
  m_panel = panel;
  const CRect rect = ToCRect(panel);
  m_dc.FillRect(&rect, &m_tools.brPanel);
}

void RoundScreenPainter::Texture(const game::Rect& field, std::int32_t drawX, std::int32_t drawY) {
  // Clearing the flag as it is read lets the waiting fill happen at most once for each FillClient;
  // a later Texture alone cannot wipe the screen.
  if (std::exchange(m_bClientFillWaits, false) && !SideBySideCover(field, m_panel, m_client)) {
    const CRect client = ToCRect(m_client);
    m_dc.FillRect(&client, &m_tools.brWhite);
    // The white has just covered the panel painted earlier, so the panel is painted again.
    FillPanel(m_panel);
  }
  // Taking the colour from the white brush makes the field match the white of any gap around it.
  FillAndScatterField(m_dc, field, drawX, drawY, m_tools.brWhite.GetColor());
}

void RoundScreenPainter::Dot(game::Point centre, std::span<const game::Point> pattern, game::Colorref colour) {
  for (const game::Point& offset : pattern) m_dc.SetPixel(centre.x + offset.x, centre.y + offset.y, colour);
}

void RoundScreenPainter::PanelTexts(const game::Rect& roundLabel, std::int32_t round, const game::Rect& scoreLabel,
                                    const game::Rect& scoreValue, std::int32_t score) {
  m_dc.SelectObject(&m_tools.fontPanel);
  m_dc.SetTextColor(game::kTextDarkRed);
  std::snprintf(m_tools.szNumber.data(), m_tools.szNumber.size(), "%i", round);
  // The number goes through its own buffer because snprintf must not read from the buffer it
  // writes.
  std::snprintf(m_tools.szText.data(), m_tools.szText.size(), "Round# %s", m_tools.szNumber.data());
  DrawLine(m_tools.szText.data(), roundLabel, kCentred);
  DrawLine("Score", scoreLabel, kCentred);
  std::snprintf(m_tools.szNumber.data(), m_tools.szNumber.size(), "%i", score);
  DrawLine(m_tools.szNumber.data(), scoreValue, kCentred);
}

void RoundScreenPainter::PlayAgainNotice(const game::Rect& field) {
  m_dc.SelectObject(&m_tools.fontPanel);
  m_dc.SetTextColor(game::kTextDarkRed);
  DrawLine("To play again, press the End key", field, kBottomLine);
}

void RoundScreenPainter::PastScoresHeading(const game::Rect& heading) {
  m_dc.SelectObject(&m_tools.fontSmall);
  m_dc.SetTextColor(game::kTextDarkRed);
  DrawLine("Past Scores", heading, kCentred);
}

void RoundScreenPainter::PastScoreRow(const game::Rect& row, std::int32_t score, const game::Rect& swatch,
                                      game::Colorref swatchColour) {
  m_dc.SelectObject(&m_tools.fontSmall);
  m_dc.SetTextColor(game::kTextDarkRed);
  std::snprintf(m_tools.szText.data(), m_tools.szText.size(), "%i", score);
  DrawLine(m_tools.szText.data(), row, kCentred);
  const CRect swatchRect = ToCRect(swatch);
  // One brush object serves every swatch: it is made in this row's colour and deleted after the
  // fill, which leaves it empty for the next row.
  m_tools.brSwatch.CreateSolidBrush(swatchColour);
  m_dc.FillRect(&swatchRect, &m_tools.brSwatch);
  m_tools.brSwatch.DeleteObject();
}

void RoundScreenPainter::PrintNotice(const game::Rect& field) {
  m_dc.SelectObject(&m_tools.fontNotice);
  m_dc.SetTextColor(game::kNoticeDarkTeal);
  DrawLine("To print past scores, press the Ctrl and P keys", field, kTopLine);
}
