// The past-scores page's geometry, from the printable area's size in the page's units.
//
// All arithmetic is on 32-bit integers; each quotient is truncated on its own. Positions are from
// the page's origin, the printable area's top left corner.
#pragma once

#include <cstdint>

#include "game/geometry.h"

namespace game {

// At most this many scores are printed, newest first.
inline constexpr std::int32_t kPrintedRows = 40;
// The caption line's top edge, below the page's top on every page size.
inline constexpr std::int32_t kPrintCaptionTop = 20;

struct PrintLayout {
  std::int32_t width = 0;   // W
  std::int32_t height = 0;  // H
  std::int32_t textWidth = 0;
  std::int32_t left = 0;        // L
  std::int32_t right = 0;       // R
  std::int32_t headingTop = 0;  // T
  std::int32_t captionFontHeight = 0;
  std::int32_t headingFontHeight = 0;  // hH
  std::int32_t rowFontHeight = 0;      // hR
  std::int32_t firstRowTop = 0;        // y0

  Rect HeadingBox() const { return {left, headingTop, right, headingTop + headingFontHeight}; }
  // Row k's box, directly below row k - 1's.
  Rect RowBox(std::int32_t k) const {
    return {left, firstRowTop + k * rowFontHeight, right, firstRowTop + (k + 1) * rowFontHeight};
  }
};

// The text column is the middle nine tenths of the width; the heading starts three quarters of the
// way down the tenth of the height that (9 × H) / 10 leaves over; the rows start half a row below it.
PrintLayout ComputePrintLayout(std::int32_t width, std::int32_t height);

}  // namespace game
