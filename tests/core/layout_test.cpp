// Screen geometry for known client sizes, and the past-score row rule.
#include "game/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::Rect;

// Collects the rows in callback order and checks that the indices count up from 0 without a gap.
std::vector<Rect> PastScoreRows(const Rect& heading, std::int32_t clientHeight, std::int32_t entries) {
  std::vector<Rect> rows;
  game::ForEachPastScoreRow(heading, clientHeight, entries, [&](std::int32_t i, const Rect& row) {
    EXPECT_EQ(i, static_cast<std::int32_t>(rows.size()));
    rows.push_back(row);
  });
  return rows;
}

TEST(LayoutTest, KnownClientOf1024By700) {
  // The expected values are integer quotients: the field ends at 4 x 1024 / 5 = 819, the round
  // label starts at 700 / 21 = 33 and is 700 / 22 = 31 high, and the score row is 700 / 55 = 12
  // high.
  const Rect client{0, 0, 1024, 700};
  const game::ScreenLayout layout = game::ComputeLayout(client);
  EXPECT_EQ(layout.field, (Rect{0, 0, 819, 700}));
  EXPECT_EQ(layout.panel, (Rect{819, 0, 1024, 700}));
  EXPECT_EQ(layout.roundLabel, (Rect{819, 33, 1024, 64}));
  EXPECT_EQ(layout.scoreLabel, (Rect{819, 80, 1024, 111}));
  EXPECT_EQ(layout.scoreValue, (Rect{819, 107, 1024, 138}));
  EXPECT_EQ(layout.scoreRow, (Rect{819, 163, 1024, 175}));

  const std::vector<Rect> rows = PastScoreRows(layout.scoreRow, 700, 42);
  // From the heading's bottom at 175, (700 - 175) / 12 - 1 = 42 rows fit. The last one starts at
  // 175 + 41 x 12 = 667.
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows.front(), (Rect{819, 175, 1024, 187}));
  EXPECT_EQ(rows.back(), (Rect{819, 667, 1024, 679}));
  EXPECT_EQ(PastScoreRows(layout.scoreRow, 700, 100).size(), 42u);  // a 43rd row would end at 691
  // Two pixels are left free above and below, giving a height of 8. The width is twice that, and
  // the right edge lies four row heights inside the panel: 1024 - 48 = 976.
  EXPECT_EQ(game::SwatchRect(rows.front()), (Rect{960, 177, 976, 185}));

  // The margin is 1024 / 80 = 12 on all four sides.
  EXPECT_EQ(game::WelcomeTextRect(client), (Rect{12, 12, 1012, 688}));
  const game::ScreenFontHeights fonts = game::FontHeights(700);
  EXPECT_EQ(std::vector<std::int32_t>({fonts.welcome, fonts.panel, fonts.notice, fonts.small}),
            std::vector<std::int32_t>({18, 31, 23, 12}));
}

// A client size and the rectangles and font heights it gives, worked out by hand.
struct KnownClient {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Rect client;
  std::int32_t entries;  // past scores kept
  Rect field, panel, roundLabel, scoreLabel, scoreValue, scoreRow;
  // In both table entries the screen sets this number, since more scores are kept than fit: 42
  // against 41, and 100 against 43.
  std::size_t rowCount;
  Rect firstRow, lastRow, swatch, welcome;
  std::vector<std::int32_t> fonts;  // welcome, panel, notice, small
};

const KnownClient kKnownClients[] = {
    // H/21 = 49, H/22 = 46, H/42 = 24, H/27 = 38 (H/28 would be 36), H/55 = 18, H/37 = 27,
    // H/30 = 34, W/80 = 24; (1030 - 263) / 18 - 1 = 41 rows.
    {"1920By1030", {0, 0, 1920, 1030}, 42, {0, 0, 1536, 1030}, {1536, 0, 1920, 1030}, {1536, 49, 1920, 95},
     {1536, 119, 1920, 165}, {1536, 161, 1920, 207}, {1536, 245, 1920, 263}, 41u, {1536, 263, 1920, 281},
     {1536, 983, 1920, 1001}, {1820, 265, 1848, 279}, {24, 24, 1896, 1006}, {27, 46, 34, 18}},
    // (4 x 1023) / 5 = 818 (not 819 = W - W/5, nor 816 = 4 x (W/5)); H/21 = 36, H/22 = 34,
    // H/42 = 18, H/27 = 28 (H/28 would be 27), H/55 = 13, H/37 = 20, H/30 = 25, W/80 = 12;
    // (768 - 193) / 13 - 1 = 43 rows.
    {"1023By768", {0, 0, 1023, 768}, 100, {0, 0, 818, 768}, {818, 0, 1023, 768}, {818, 36, 1023, 70},
     {818, 88, 1023, 122}, {818, 118, 1023, 152}, {818, 180, 1023, 193}, 43u, {818, 193, 1023, 206},
     {818, 739, 1023, 752}, {953, 195, 971, 204}, {12, 12, 1011, 756}, {20, 34, 25, 13}},
};

class KnownClientTest : public ::testing::TestWithParam<KnownClient> {};

TEST_P(KnownClientTest, GivesTheRectanglesAndFontsWorkedByHand) {
  const KnownClient& known = GetParam();
  const game::ScreenLayout layout = game::ComputeLayout(known.client);
  EXPECT_EQ(layout.field, known.field);
  EXPECT_EQ(layout.panel, known.panel);
  EXPECT_EQ(layout.roundLabel, known.roundLabel);
  EXPECT_EQ(layout.scoreLabel, known.scoreLabel);
  EXPECT_EQ(layout.scoreValue, known.scoreValue);
  EXPECT_EQ(layout.scoreRow, known.scoreRow);

  // The bottom can stand for the client's height because the known clients start at 0.
  const std::vector<Rect> rows = PastScoreRows(layout.scoreRow, known.client.bottom, known.entries);
  // Stops the test on a wrong count, since front() and back() are undefined on an empty vector.
  ASSERT_EQ(rows.size(), known.rowCount);
  EXPECT_EQ(rows.front(), known.firstRow);
  EXPECT_EQ(rows.back(), known.lastRow);
  EXPECT_EQ(game::SwatchRect(rows.front()), known.swatch);

  EXPECT_EQ(game::WelcomeTextRect(known.client), known.welcome);
  const game::ScreenFontHeights fonts = game::FontHeights(known.client.bottom);
  EXPECT_EQ(std::vector<std::int32_t>({fonts.welcome, fonts.panel, fonts.notice, fonts.small}), known.fonts);
}

INSTANTIATE_TEST_SUITE_P(LayoutTest, KnownClientTest, ::testing::ValuesIn(kKnownClients),
                         [](const ::testing::TestParamInfo<KnownClient>& tested) { return std::string(tested.param.name); });

TEST(LayoutTest, RowsAreBoundedByTheEntriesAsWellAsByTheScreen) {
  const Rect heading = game::ComputeLayout({0, 0, 1023, 768}).scoreRow;
  EXPECT_EQ(PastScoreRows(heading, 768, 100).size(), 43u);
  EXPECT_EQ(PastScoreRows(heading, 768, 42).size(), 42u);
  EXPECT_EQ(PastScoreRows(heading, 768, 1).size(), 1u);
  EXPECT_TRUE(PastScoreRows(heading, 768, 0).empty());
}

// Starts at 55, the smallest height with a row height above 0, so the division below is defined.
TEST(LayoutTest, RowsThatFitFollowTheClosedFormAtEveryHeight) {
  for (std::int32_t h = 55; h <= 2400; ++h) {
    const Rect heading = game::ComputeLayout({0, 0, 1280, h}).scoreRow;
    const std::int32_t s = h / 55;
    // At height 700 this gives (700 - 175) / 12 - 1 = 42. The lower bound of 1 means that a first
    // row is expected even where the quotient leaves no room.
    const std::int32_t fit = std::max(1, (h - heading.bottom) / s - 1);
    // The height divided by the row height stays below 110, so 1000 entries leave the limit to the
    // screen.
    ASSERT_EQ(static_cast<std::int32_t>(PastScoreRows(heading, h, 1000).size()), fit) << "height " << h;
    // On lower screens the dropped remainders weigh more. At height 109 a row is still 1 pixel
    // high and (109 - 20) / 1 - 1 = 88 rows fit.
    if (h >= 400) {
      ASSERT_TRUE(fit >= 39 && fit <= 46) << "height " << h;
    }
  }
}

// 54 / 55 is 0, so moving to the next row doesn't go down and the bottom of the screen is not
// reached. Only the number of entries ends the loop.
TEST(LayoutTest, ClientsLowerThan55PixelsHaveFlatRowsBoundedOnlyByTheEntries) {
  const Rect heading = game::ComputeLayout({0, 0, 300, 54}).scoreRow;
  EXPECT_EQ(heading.top, heading.bottom);
  const std::vector<Rect> rows = PastScoreRows(heading, 54, 42);
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows.back().top, rows.back().bottom);
}

TEST(LayoutTest, SwatchDegeneratesBelowFivePixelRows) {
  // Height 274 gives rows of 4 pixels, and nothing is left after the 2 free pixels above and
  // below. Height 275 gives 5, which leaves a swatch 1 high and 2 wide.
  const std::pair<std::int32_t, bool> heights[] = {{274, true}, {275, false}, {700, false}};
  for (auto [h, degenerate] : heights) {
    Rect row = game::ComputeLayout({0, 0, 1024, h}).scoreRow;
    // Moves the heading's rectangle down to the first score row.
    game::StepScoreRow(row, h);
    const Rect swatch = game::SwatchRect(row);
    EXPECT_EQ(swatch.left >= swatch.right, degenerate) << "height " << h;
  }
}

TEST(LayoutTest, EmptyClientGivesEmptyRectangles) {
  const game::ScreenLayout layout = game::ComputeLayout({0, 0, 0, 0});
  for (const Rect& r : {layout.field, layout.panel, layout.roundLabel, layout.scoreRow}) {
    EXPECT_LE(r.right - r.left, 0);
  }
  // A height of 0 is the extreme case of flat rows: the loop must still end, after the three
  // entries.
  EXPECT_EQ(PastScoreRows(layout.scoreRow, 0, 3).size(), 3u);
}

}  // namespace
