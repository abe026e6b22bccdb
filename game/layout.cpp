// Screen geometry from the client rectangle, in the game's integer arithmetic.
#include "game/layout.h"

namespace game {

// Derives boxes and font heights from the client size alone, keeping no state. ComputeLayout
// stacks the panel's boxes downward, each copied from an earlier one for its side edges.
// StepScoreRow and SwatchRect then work from the heading row it yields.
ScreenLayout ComputeLayout(const Rect& client) {
  const std::int32_t w = client.right;
  const std::int32_t h = client.bottom;
  ScreenLayout layout;
  layout.field = client;
  layout.field.right = (4 * w) / 5;
  layout.panel = client;
  layout.panel.left = layout.field.right;
  layout.roundLabel = layout.panel;
  layout.roundLabel.top = h / 21;
  layout.roundLabel.bottom = h / 21 + h / 22;
  layout.scoreLabel = layout.roundLabel;
  layout.scoreLabel.top = layout.roundLabel.bottom + h / 42;
  layout.scoreLabel.bottom = layout.scoreLabel.top + h / 22;
  layout.scoreValue = layout.scoreLabel;
  // The value overlaps its label by 4 pixels: at h = 1050 the label spans 122 to 169, the value
  // 165 to 212.
  layout.scoreValue.top = layout.scoreLabel.bottom - 4;
  layout.scoreValue.bottom = layout.scoreLabel.bottom - 4 + h / 22;
  layout.scoreRow = layout.scoreLabel;
  layout.scoreRow.top = layout.scoreValue.bottom + h / 27;
  layout.scoreRow.bottom = layout.scoreRow.top + h / 55;
  return layout;
}

ScreenFontHeights FontHeights(std::int32_t clientHeight) {
  return {clientHeight / 37, clientHeight / 22, clientHeight / 30, clientHeight / 55};
}

Rect WelcomeTextRect(const Rect& client) {
  const std::int32_t inset = client.right / 80;
  return {inset, inset, client.right - inset, client.bottom - inset};
}

// Below a height of 55 the step is zero and the row stays put, so the caller's entry count must
// end the list.
bool StepScoreRow(Rect& row, std::int32_t clientHeight) {
  const std::int32_t rowHeight = clientHeight / 55;
  row.top = row.bottom;
  row.bottom += rowHeight;
  return row.bottom + rowHeight <= clientHeight;
}

Rect SwatchRect(const Rect& row) {
  // A row 19 high gives a swatch 30 wide and 15 high.
  const std::int32_t r = row.bottom - row.top;
  return {row.right - 6 * r + 8, row.top + 2, row.right - 4 * r, row.bottom - 2};
}

}  // namespace game
