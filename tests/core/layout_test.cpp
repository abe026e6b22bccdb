// Screen geometry for known client sizes, and the past-score row rule.
#include "game/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using game::Rect;

std::vector<Rect> PastScoreRows(const Rect& heading, std::int32_t clientHeight, std::int32_t entries) {
  std::vector<Rect> rows;
  game::ForEachPastScoreRow(heading, clientHeight, entries, [&](std::int32_t i, const Rect& row) {
    EXPECT_EQ(i, static_cast<std::int32_t>(rows.size()));
    rows.push_back(row);
  });
  return rows;
}

TEST(LayoutTest, KnownClientOf1024By700) {
  const Rect client{0, 0, 1024, 700};
  const game::ScreenLayout layout = game::ComputeLayout(client);
  EXPECT_EQ(layout.field, (Rect{0, 0, 819, 700}));
  EXPECT_EQ(layout.panel, (Rect{819, 0, 1024, 700}));
  EXPECT_EQ(layout.roundLabel, (Rect{819, 33, 1024, 64}));
  EXPECT_EQ(layout.scoreLabel, (Rect{819, 80, 1024, 111}));
  EXPECT_EQ(layout.scoreValue, (Rect{819, 107, 1024, 138}));
  EXPECT_EQ(layout.scoreRow, (Rect{819, 163, 1024, 175}));

  const std::vector<Rect> rows = PastScoreRows(layout.scoreRow, 700, 42);
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows.front(), (Rect{819, 175, 1024, 187}));
  EXPECT_EQ(rows.back(), (Rect{819, 667, 1024, 679}));
  EXPECT_EQ(PastScoreRows(layout.scoreRow, 700, 100).size(), 42u);  // a 43rd row would end at 691
  EXPECT_EQ(game::SwatchRect(rows.front()), (Rect{960, 177, 976, 185}));

  EXPECT_EQ(game::WelcomeTextRect(client), (Rect{12, 12, 1012, 688}));
  const game::ScreenFontHeights fonts = game::FontHeights(700);
  EXPECT_EQ(std::vector<std::int32_t>({fonts.welcome, fonts.panel, fonts.notice, fonts.small}),
            std::vector<std::int32_t>({18, 31, 23, 12}));
}

// Worked by hand: H/21 = 49, H/22 = 46, H/42 = 24, H/27 = 38 (H/28 would be 36), H/55 = 18,
// H/37 = 27, H/30 = 34, W/80 = 24.
TEST(LayoutTest, KnownClientOf1920By1030) {
  const Rect client{0, 0, 1920, 1030};
  const game::ScreenLayout layout = game::ComputeLayout(client);
  EXPECT_EQ(layout.field, (Rect{0, 0, 1536, 1030}));
  EXPECT_EQ(layout.panel, (Rect{1536, 0, 1920, 1030}));
  EXPECT_EQ(layout.roundLabel, (Rect{1536, 49, 1920, 95}));
  EXPECT_EQ(layout.scoreLabel, (Rect{1536, 119, 1920, 165}));
  EXPECT_EQ(layout.scoreValue, (Rect{1536, 161, 1920, 207}));
  EXPECT_EQ(layout.scoreRow, (Rect{1536, 245, 1920, 263}));

  const std::vector<Rect> rows = PastScoreRows(layout.scoreRow, 1030, 42);
  ASSERT_EQ(rows.size(), 41u);  // (1030 - 263) / 18 - 1
  EXPECT_EQ(rows.front(), (Rect{1536, 263, 1920, 281}));
  EXPECT_EQ(rows.back(), (Rect{1536, 983, 1920, 1001}));
  EXPECT_EQ(game::SwatchRect(rows.front()), (Rect{1820, 265, 1848, 279}));

  EXPECT_EQ(game::WelcomeTextRect(client), (Rect{24, 24, 1896, 1006}));
  const game::ScreenFontHeights fonts = game::FontHeights(1030);
  EXPECT_EQ(std::vector<std::int32_t>({fonts.welcome, fonts.panel, fonts.notice, fonts.small}),
            std::vector<std::int32_t>({27, 46, 34, 18}));
}

// Worked by hand: (4 x 1023) / 5 = 818 (not 819 = W - W/5, nor 816 = 4 x (W/5)); H/21 = 36,
// H/22 = 34, H/42 = 18, H/27 = 28 (H/28 would be 27), H/55 = 13, H/37 = 20, H/30 = 25, W/80 = 12.
TEST(LayoutTest, KnownClientOf1023By768) {
  const Rect client{0, 0, 1023, 768};
  const game::ScreenLayout layout = game::ComputeLayout(client);
  EXPECT_EQ(layout.field, (Rect{0, 0, 818, 768}));
  EXPECT_EQ(layout.panel, (Rect{818, 0, 1023, 768}));
  EXPECT_EQ(layout.roundLabel, (Rect{818, 36, 1023, 70}));
  EXPECT_EQ(layout.scoreLabel, (Rect{818, 88, 1023, 122}));
  EXPECT_EQ(layout.scoreValue, (Rect{818, 118, 1023, 152}));
  EXPECT_EQ(layout.scoreRow, (Rect{818, 180, 1023, 193}));

  const std::vector<Rect> rows = PastScoreRows(layout.scoreRow, 768, 100);
  ASSERT_EQ(rows.size(), 43u);  // (768 - 193) / 13 - 1
  EXPECT_EQ(rows.front(), (Rect{818, 193, 1023, 206}));
  EXPECT_EQ(rows.back(), (Rect{818, 739, 1023, 752}));
  EXPECT_EQ(game::SwatchRect(rows.front()), (Rect{953, 195, 971, 204}));

  EXPECT_EQ(game::WelcomeTextRect(client), (Rect{12, 12, 1011, 756}));
  const game::ScreenFontHeights fonts = game::FontHeights(768);
  EXPECT_EQ(std::vector<std::int32_t>({fonts.welcome, fonts.panel, fonts.notice, fonts.small}),
            std::vector<std::int32_t>({20, 34, 25, 13}));
}

TEST(LayoutTest, RowsAreBoundedByTheEntriesAsWellAsByTheScreen) {
  const Rect heading = game::ComputeLayout({0, 0, 1023, 768}).scoreRow;
  EXPECT_EQ(PastScoreRows(heading, 768, 100).size(), 43u);
  EXPECT_EQ(PastScoreRows(heading, 768, 42).size(), 42u);
  EXPECT_EQ(PastScoreRows(heading, 768, 1).size(), 1u);
  EXPECT_TRUE(PastScoreRows(heading, 768, 0).empty());
}

TEST(LayoutTest, RowsThatFitFollowTheClosedFormAtEveryHeight) {
  for (std::int32_t h = 55; h <= 2400; ++h) {
    const Rect heading = game::ComputeLayout({0, 0, 1280, h}).scoreRow;
    const std::int32_t s = h / 55;
    const std::int32_t fit = std::max(1, (h - heading.bottom) / s - 1);
    ASSERT_EQ(static_cast<std::int32_t>(PastScoreRows(heading, h, 1000).size()), fit) << "height " << h;
    if (h >= 400) {
      ASSERT_TRUE(fit >= 39 && fit <= 46) << "height " << h;
    }
  }
}

TEST(LayoutTest, ClientsLowerThan55PixelsHaveFlatRowsBoundedOnlyByTheEntries) {
  const Rect heading = game::ComputeLayout({0, 0, 300, 54}).scoreRow;
  EXPECT_EQ(heading.top, heading.bottom);
  const std::vector<Rect> rows = PastScoreRows(heading, 54, 42);
  ASSERT_EQ(rows.size(), 42u);
  EXPECT_EQ(rows.back().top, rows.back().bottom);
}

TEST(LayoutTest, SwatchDegeneratesBelowFivePixelRows) {
  const std::pair<std::int32_t, bool> heights[] = {{274, true}, {275, false}, {700, false}};
  for (auto [h, degenerate] : heights) {
    Rect row = game::ComputeLayout({0, 0, 1024, h}).scoreRow;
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
  EXPECT_EQ(PastScoreRows(layout.scoreRow, 0, 3).size(), 3u);
}

}  // namespace
