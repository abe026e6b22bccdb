// The generator, the texture scatter, the dot's place and pattern, on known seeds and field sizes.
#include "game/field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "tests/core/reference_scatter.h"

namespace {

using game::GameRandom;
using game::Point;

// One call of the scatter's callback, kept with its position and colour so that a test can look at
// both afterwards.
struct Pixel {
  std::int32_t x, y;
  game::Colorref colour;
};

// Gathers the pixels in the order ScatterTexture emits them. The generator comes in by reference,
// so the caller can go on drawing from the point where the scatter stopped, as the dot's placement
// does.
std::vector<Pixel> Scatter(std::int32_t fw, std::int32_t fh, GameRandom& random) {
  std::vector<Pixel> pixels;
  game::ScatterTexture(fw, fh, random, [&](std::int32_t x, std::int32_t y, game::Colorref colour) {
    pixels.push_back({x, y, colour});
  });
  return pixels;
}

// Returns the generator by value: two calls with the same seed give separate generators in the
// same state, which lets a test use one of them as a reference.
GameRandom SeededWith(std::uint32_t seed) {
  GameRandom random;
  random.Seed(seed);
  return random;
}

TEST(GameRandomTest, SeedOneGivesTheKnownSequence) {
  GameRandom random = SeededWith(1);
  std::vector<std::int32_t> values;
  for (int i = 0; i < 5; ++i) values.push_back(random.Next());
  EXPECT_EQ(values, (std::vector<std::int32_t>{41, 18467, 6334, 26500, 19169}));
}

TEST(ScatterTextureTest, KnownFieldFromSeedOne) {
  GameRandom random = SeededWith(1);
  const std::vector<Pixel> pixels = Scatter(819, 700, random);

  // Even loop positions below 819 and 700 number 410 and 350, and 410 x 350 = 143500.
  ASSERT_EQ(pixels.size(), 143500u);
  // The walk starts at 41 mod 819 = 41 and 18467 mod 700 = 267. In the first column i is 0, so x
  // grows by j (0, 2, 4, 6) and y by the root of 0, while red and green both equal j.
  const std::vector<std::pair<Point, game::Colorref>> first = {
      {{41, 267}, game::Rgb(0, 0, 0)},
      {{43, 267}, game::Rgb(2, 2, 0)},
      {{47, 267}, game::Rgb(4, 4, 0)},
      {{53, 267}, game::Rgb(6, 6, 0)}};
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ((Point{pixels[k].x, pixels[k].y}), first[k].first) << "pixel " << k;
    EXPECT_EQ(pixels[k].colour, first[k].second) << "pixel " << k;
  }

  // The walk comes back to some pixels: 143500 emissions land on 126811 different places, so 16689
  // of them hit a place already taken.
  std::set<std::pair<std::int32_t, std::int32_t>> positions;
  for (const Pixel& p : pixels) {
    positions.insert({p.x, p.y});
    ASSERT_TRUE(p.x >= 0 && p.x < 819 && p.y >= 0 && p.y < 700);
    // Loop positions are even, so red and green are even and blue is a multiple of 4.
    ASSERT_EQ(p.colour & 0x030101u, 0u);
  }
  EXPECT_EQ(positions.size(), 126811u);
  // The first column of the scatter never leaves the start row.
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.begin() + 350, [](const Pixel& p) { return p.y == 267; }));

  // The dot takes the third and fourth values of the same generator: 6334 mod 812 + 3 = 653 and
  // 26500 mod 693 + 3 = 169.
  EXPECT_EQ(game::PlaceDot(819, 700, random), (Point{653, 169}));
}

TEST(ScatterTextureTest, FollowsTheRuleExactlyOnEveryFieldShape) {
  for (auto [fw, fh] : kScatterShapes) {
    for (std::uint32_t seed : kScatterSeeds) {
      GameRandom random = SeededWith(seed);
      GameRandom reference = SeededWith(seed);
      const std::vector<Pixel> pixels = Scatter(fw, fh, random);
      const std::vector<ScatteredPixel> expected = ReferenceScatter(fw, fh, reference);
      ASSERT_EQ(pixels.size(), expected.size()) << fw << " x " << fh;
      // Pixels are compared index by index, so the order of emission has to match too, not just
      // the set of places.
      for (std::size_t k = 0; k < pixels.size(); ++k) {
        ASSERT_TRUE(pixels[k].x == expected[k].x && pixels[k].y == expected[k].y &&
                    pixels[k].colour == expected[k].colour)
            << fw << " x " << fh << " seed " << seed << " pixel " << k;
      }
      // Equal next values show that the scatter took as many draws as the reference, which takes
      // two. Without this, the dot that follows could move unnoticed.
      EXPECT_EQ(random.Next(), reference.Next());
    }
  }
}

TEST(ScatterTextureTest, EmitsHalfTheFieldRoundedUpOnEachAxis) {
  const std::pair<std::int32_t, std::int32_t> sizes[] = {{1, 1}, {3, 1000}, {1000, 3}, {8, 8}, {7, 9}};
  for (auto [fw, fh] : sizes) {
    GameRandom random = SeededWith(7);
    // For 7 x 9 this is 4 x 5 = 20 pixels, and for 3 x 1000 it is 2 x 500 = 1000.
    EXPECT_EQ(Scatter(fw, fh, random).size(), static_cast<std::size_t>(((fw + 1) / 2) * ((fh + 1) / 2)))
        << fw << " x " << fh;
  }
}

// The x range is the width less 7, so a width of 8 leaves one choice: any draw mod 1 is 0, plus 3.
// The height leaves y free.
TEST(PlaceDotTest, EightPixelWideFieldAlwaysPutsTheDotAtThree) {
  GameRandom random = SeededWith(12345);
  for (int round = 0; round < 50; ++round) {
    const auto dot = game::PlaceDot(8, 700, random);
    ASSERT_TRUE(dot.has_value());
    EXPECT_EQ(dot->x, 3);
  }
}

// A dot needs both sides to be at least 8. The reference scatter can't serve here, because it
// takes its draws modulo the sides and some of these are 0.
TEST(FieldTest, FieldsTooSmallForADotStillTakeFourValuesAndNeverCrash) {
  const std::pair<std::int32_t, std::int32_t> sizes[] = {
      {0, 0}, {0, 700}, {819, 0}, {-3, 10}, {1, 1}, {7, 700}, {819, 7}, {7, 7}};
  for (auto [fw, fh] : sizes) {
    GameRandom random = SeededWith(99);
    GameRandom reference = SeededWith(99);
    const std::vector<Pixel> pixels = Scatter(fw, fh, random);
    EXPECT_FALSE(game::PlaceDot(fw, fh, random).has_value()) << fw << " x " << fh;
    for (int draw = 0; draw < 4; ++draw) reference.Next();
    EXPECT_EQ(random.Next(), reference.Next()) << fw << " x " << fh;
    // With a zero or negative side no pixel can meet these bounds, so the loop passes only if
    // nothing was emitted.
    for (const Pixel& p : pixels) ASSERT_TRUE(p.x >= 0 && p.x < fw && p.y >= 0 && p.y < fh);
  }
}

// The steps come in pairs around a threshold: an area equal to it keeps the smaller pattern, and
// one pixel more brings the next.
TEST(DotPatternTest, GrowsAtEachStrictAreaThreshold) {
  const std::pair<std::int64_t, std::size_t> steps[] = {
      {0, 9},         {500000, 9},   {500001, 11},  {860000, 11},  {860001, 13},   {920000, 13},
      {920001, 17},   {1200000, 17}, {1200001, 21}, {1360000, 21}, {1360001, 25}, {1920LL * 1080, 25}};
  for (auto [area, pixels] : steps) EXPECT_EQ(game::DotPattern(area).size(), pixels) << "area " << area;
}

// A set drops order and repeats, so the comparisons below are about the pattern's shape alone.
std::set<std::pair<int, int>> Offsets(std::span<const Point> pattern) {
  std::set<std::pair<int, int>> offsets;
  for (const Point& p : pattern) offsets.insert({p.x, p.y});
  return offsets;
}

TEST(DotPatternTest, ElevenPixelDotHasOnlyItsRightAndUpperArmsAndTheFullDotIsTheFiveSquare) {
  const auto eleven = Offsets(game::DotPattern(500001));
  // The y axis points down, so {0, -2} is the upper arm.
  EXPECT_TRUE(eleven.contains({2, 0}) && eleven.contains({0, -2}));
  EXPECT_FALSE(eleven.contains({-2, 0}) || eleven.contains({0, 2}));

  std::set<std::pair<int, int>> square;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) square.insert({dx, dy});
  EXPECT_EQ(Offsets(game::DotPattern(1360001)), square);
}

}  // namespace
