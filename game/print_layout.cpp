// The past-scores page's geometry.
#include "game/print_layout.h"

namespace game {

// Splits the page into a centred text column and a heading with rows below, all scaled from its
// size.
PrintLayout ComputePrintLayout(std::int32_t width, std::int32_t height) {
  PrintLayout page;
  page.width = width;
  page.height = height;
  page.textWidth = (9 * width) / 10;
  page.left = (width - page.textWidth) / 2;
  page.right = page.left + page.textWidth;
  // For a height of 6600 the leftover tenth is 660, so this is 495.
  page.headingTop = (3 * (height - (9 * height) / 10)) / 4;
  page.captionFontHeight = height / 64;
  page.headingFontHeight = height / 36;
  page.rowFontHeight = height / 53;
  page.firstRowTop = page.headingTop + page.headingFontHeight + height / 106;
  return page;
}

}  // namespace game
