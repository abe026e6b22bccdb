// The past-scores page's geometry on the two worked page sizes and on one where the heading's
// top tells the leftover tenth from a tenth of the height.
#include "game/print_layout.h"

#include <gtest/gtest.h>

namespace {

using game::Rect;

struct PageCase {
  const char* name;
  std::int32_t width, height;
  std::int32_t left, right, headingTop;
  std::int32_t caption, heading, row;
  Rect headingBox;
  std::int32_t firstRowTop;
  Rect lastRow;  // row 39
};

class PrintLayoutTest : public testing::TestWithParam<PageCase> {};

TEST_P(PrintLayoutTest, GivesTheWorkedGeometry) {
  const PageCase& page = GetParam();
  const game::PrintLayout layout = game::ComputePrintLayout(page.width, page.height);
  EXPECT_EQ(layout.left, page.left);
  EXPECT_EQ(layout.right, page.right);
  EXPECT_EQ(layout.headingTop, page.headingTop);
  EXPECT_EQ(layout.captionFontHeight, page.caption);
  EXPECT_EQ(layout.headingFontHeight, page.heading);
  EXPECT_EQ(layout.rowFontHeight, page.row);
  EXPECT_EQ(layout.HeadingBox(), page.headingBox);
  EXPECT_EQ(layout.firstRowTop, page.firstRowTop);
  EXPECT_EQ(layout.RowBox(0), (Rect{page.left, page.firstRowTop, page.right, page.firstRowTop + page.row}));
  EXPECT_EQ(layout.RowBox(game::kPrintedRows - 1), page.lastRow);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintLayoutTest,
    testing::Values(
        // 8 by 11 inches at 600 dots per inch.
        PageCase{"Dots4800x6600", 4800, 6600, 240, 4560, 495, 103, 183, 124, {240, 495, 4560, 678}, 740,
                 {240, 5576, 4560, 5700}},
        // Letter at 300 dots per inch: L and T drop remainders.
        PageCase{"Dots2550x3300", 2550, 3300, 127, 2422, 247, 51, 91, 62, {127, 247, 2422, 338}, 369,
                 {127, 2787, 2422, 2849}},
        // T comes from the tenth that (9 × H) / 10 leaves over, 662 here: H / 10 would give 495.
        PageCase{"Dots4801x6611", 4801, 6611, 240, 4560, 496, 103, 183, 124, {240, 496, 4560, 679}, 741,
                 {240, 5577, 4560, 5701}}),
    [](const testing::TestParamInfo<PageCase>& param) { return std::string(param.param.name); });

}  // namespace
