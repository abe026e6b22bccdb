// Screen geometry: every rectangle of the screen and the screen font heights, from the client size.
//
// All arithmetic is on 32-bit integers; each quotient is truncated on its own. A client of zero
// width or height gives empty rectangles, which the painters fill and draw nothing into.
#pragma once

#include <cstdint>

#include "game/geometry.h"

namespace game {

// The panel's rectangles for one client size; scoreRow holds the "Past Scores" heading.
struct ScreenLayout {
  Rect field;
  Rect panel;
  Rect roundLabel;
  Rect scoreLabel;
  Rect scoreValue;
  Rect scoreRow;
};

ScreenLayout ComputeLayout(const Rect& client);

// Cell heights of the four screen fonts, in pixels.
struct ScreenFontHeights {
  std::int32_t welcome;
  std::int32_t panel;
  std::int32_t notice;
  std::int32_t small;
};

ScreenFontHeights FontHeights(std::int32_t clientHeight);

// The welcome text's box: the client inset on every side by an eightieth of its width.
Rect WelcomeTextRect(const Rect& client);

// Moves the row one row down and answers whether a row after the new one still ends within the
// client height.
bool StepScoreRow(Rect& row, std::int32_t clientHeight);

// The colour swatch beside a past-score row.
Rect SwatchRect(const Rect& row);

// Lays out the past-score rows under the heading: calls drawRow(i, row) for each entry i shown,
// newest first, stopping after `entries` rows or when the next row would not fit. The first row is
// drawn whenever there is an entry.
template <class DrawRow>
void ForEachPastScoreRow(Rect row, std::int32_t clientHeight, std::int32_t entries, DrawRow&& drawRow) {
  StepScoreRow(row, clientHeight);
  for (std::int32_t i = 0; i < entries; ++i) {
    drawRow(i, static_cast<const Rect&>(row));
    if (!StepScoreRow(row, clientHeight)) return;
  }
}

}  // namespace game
