// Draws a round screen's value on a surface: fills, texture and dot pixels, and the texts in their
// fonts and colours.
#include "paint/round_painter.h"

#include <array>
#include <cstdio>

#include "game/palette.h"
#include "paint/field_texture.h"
#include "paint/screen_rect.h"
#include "platform/translate.h"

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

void DrawLine(CDC& dc, const char* text, const game::Rect& box, UINT format) {
  CRect rect = ToCRect(box);
  dc.DrawText(text, -1, &rect, format);
}

void Fill(CDC& dc, const game::Rect& box, CBrush& brush) {
  const CRect rect = ToCRect(box);
  dc.FillRect(&rect, &brush);
}

// The panel's labels, in the order ShownPanel keeps them.
std::array<game::Rect, 3> LabelBoxes(const game::RoundScreen& screen) {
  return {screen.roundLabel, screen.scoreLabel, screen.scoreValue};
}

bool Inside(const game::Rect& inner, const game::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

bool Apart(const game::Rect& a, const game::Rect& b) {
  return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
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

bool ShownPanel::Shows(const game::RoundScreen& screen) const {
  return m_held && !screen.gameOver && m_client == screen.client && m_field == screen.field &&
         m_panel == screen.panel && m_boxes == LabelBoxes(screen);
}

void ShownPanel::Remember(const game::RoundScreen& screen, const std::array<const char*, 3>& labels) {
  // A label's box is filled again only where that fill covers no field pixel (the dot keeps inside
  // the field).
  const std::array<game::Rect, 3> boxes = LabelBoxes(screen);
  bool inPanel = !screen.gameOver;
  for (const game::Rect& box : boxes) inPanel = inPanel && Inside(box, screen.panel) && Apart(box, screen.field);
  m_held = inPanel;
  if (!m_held) return;
  m_client = screen.client;
  m_field = screen.field;
  m_panel = screen.panel;
  m_boxes = boxes;
  for (std::size_t k = 0; k < labels.size(); ++k) m_labels[k] = labels[k];
}

void PaintRoundScreen(CDC& dc, const game::RoundScreen& screen, const ScreenTools& tools, ShownPanel& shown) {
  dc.SetBkMode(TRANSPARENT);
  const bool panelShown = shown.Shows(screen);
  if (!panelShown) {
    // Each client pixel is written once where field and panel cover the client: the field's
    // picture holds its white.
    if (!SideBySideCover(screen.field, screen.panel, screen.client)) Fill(dc, screen.client, tools.brWhite);
    Fill(dc, screen.panel, tools.brPanel);
  }
  FillAndScatterField(dc, screen.field, screen.textureDrawX, screen.textureDrawY, tools.brWhite.GetColor());
  for (const game::Point& offset : screen.dot.pattern) {
    dc.SetPixel(screen.dot.centre.x + offset.x, screen.dot.centre.y + offset.y, screen.dot.colour);
  }

  dc.SelectObject(&tools.fontPanel);
  dc.SetTextColor(game::kTextDarkRed);
  std::snprintf(tools.szNumber.data(), tools.szNumber.size(), "%i", screen.round);
  std::snprintf(tools.szText.data(), tools.szText.size(), "%s%s", AfxTranslate("Screen", "Round# "),
                tools.szNumber.data());
  std::snprintf(tools.szNumber.data(), tools.szNumber.size(), "%i", screen.score);
  const std::array<const char*, 3> labels = {tools.szText.data(), AfxTranslate("Screen", "Score"),
                                             tools.szNumber.data()};
  const std::array<game::Rect, 3> boxes = LabelBoxes(screen);
  std::array<bool, 3> drawn{};
  for (std::size_t k = 0; k < labels.size(); ++k) drawn[k] = !panelShown || !shown.LabelSays(k, labels[k]);
  if (panelShown) {
    // A label drawn again takes along every label its box overlaps (the score value's overlaps
    // "Score"): their boxes are all filled before any is drawn, in their order, as on a new panel.
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t k = 0; k < boxes.size(); ++k) {
        for (std::size_t other = 0; other < boxes.size(); ++other) {
          if (drawn[k] && !drawn[other] && !Apart(boxes[k], boxes[other])) drawn[other] = grew = true;
        }
      }
    }
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      if (drawn[k]) Fill(dc, boxes[k], tools.brPanel);
    }
  }
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (drawn[k]) DrawLine(dc, labels[k], boxes[k], kCentred);
  }
  shown.Remember(screen, labels);
  if (!screen.gameOver) return;

  DrawLine(dc, AfxTranslate("Screen", "To play again, press the End key"), screen.field, kBottomLine);
  DrawPastScores(dc, screen, tools);
  dc.SelectObject(&tools.fontNotice);
  dc.SetTextColor(game::kNoticeDarkTeal);
  DrawLine(dc, AfxTranslate("Screen", "To print past scores, press the Ctrl and P keys"), screen.field, kTopLine);
}
