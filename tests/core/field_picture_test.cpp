// The field's picture of a size, rotated by a round's draws, against the rule's own scatter: the
// same field on every shape and seed, nothing written outside it, at one device pixel per
// logical one and on scaled surfaces, where each logical pixel is its block of device pixels.
#include "game/field_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/reference_scatter.h"

namespace {

constexpr game::Colorref kWhite = game::Rgb(255, 255, 255);
constexpr std::uint32_t kGuard = 0x5A5A5A5Au;  // around the field: must stay as it is
const game::PixelWordFormat kScreenFormat;     // 0xFFRRGGBB

// Words of a surface, all guards to begin with, with a stride wider than its rows.
struct Words {
  Words(std::int32_t wide, std::int32_t high)
      : width(wide), height(high), stride(wide + 7), words(static_cast<std::size_t>(stride) * high, kGuard) {}

  std::uint32_t& At(std::int32_t x, std::int32_t y) { return words[static_cast<std::size_t>(y * stride + x)]; }
  std::uint32_t At(std::int32_t x, std::int32_t y) const { return words[static_cast<std::size_t>(y * stride + x)]; }
  game::FieldPixels Pixels(std::int32_t left = 0, std::int32_t top = 0) { return {&At(left, top), stride}; }

  std::int32_t width, height, stride;
  std::vector<std::uint32_t> words;
};

// The first word where two surfaces of one size differ, as "x, y: got, wanted"; empty when none.
std::string FirstDifference(const Words& got, const Words& wanted) {
  for (std::int32_t y = 0; y < got.height; ++y) {
    for (std::int32_t x = 0; x < got.stride; ++x) {
      if (got.At(x, y) != wanted.At(x, y)) {
        return std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(got.At(x, y)) + ", wanted " +
               std::to_string(wanted.At(x, y));
      }
    }
  }
  return "";
}

// The rule's field of a round: white, then every pixel in the order made, later ones winning.
std::vector<std::uint32_t> RuleField(std::int32_t fw, std::int32_t fh, std::int32_t drawX, std::int32_t drawY) {
  std::vector<std::uint32_t> field(static_cast<std::size_t>(fw) * fh, kScreenFormat.Word(kWhite));
  for (const ScatteredPixel& p : ReferenceScatterFrom(fw, fh, drawX, drawY)) {
    field[static_cast<std::size_t>(p.y) * fw + p.x] = kScreenFormat.Word(p.colour);
  }
  return field;
}

struct Draws {
  std::int32_t x, y;
};

// Each seed's two texture draws as a round takes them, and the draws at the ends of their range.
std::vector<Draws> DrawsToCheck() {
  std::vector<Draws> draws;
  for (std::uint32_t seed : kScatterSeeds) {
    game::GameRandom random;
    random.Seed(seed);
    const std::int32_t x = random.Next();
    draws.push_back({x, random.Next()});
  }
  draws.push_back({0, 0});
  draws.push_back({32767, 32767});
  return draws;
}

constexpr std::int32_t kLeft = 3;  // where the field lies in its surface, guards all round
constexpr std::int32_t kTop = 2;

TEST(FieldPictureTest, RotatedPictureIsTheRoundsScatterOnEveryShapeAndSeed) {
  for (auto [fw, fh] : kScatterShapes) {
    const game::FieldPicture picture(fw, fh, kScreenFormat, kWhite);  // one picture for every round of the size
    for (const Draws& draws : DrawsToCheck()) {
      Words got(kLeft + fw + 2, kTop + fh + 2);
      picture.CopyRotated(got.Pixels(kLeft, kTop), draws.x, draws.y);
      Words wanted(got.width, got.height);
      const std::vector<std::uint32_t> field = RuleField(fw, fh, draws.x, draws.y);
      for (std::int32_t y = 0; y < fh; ++y)
        for (std::int32_t x = 0; x < fw; ++x) wanted.At(kLeft + x, kTop + y) = field[static_cast<std::size_t>(y) * fw + x];
      ASSERT_EQ(FirstDifference(got, wanted), "") << fw << " x " << fh << ", draws " << draws.x << ", " << draws.y;
    }
  }
}

// Where logical pixel i starts on a surface of ratio device pixels per logical one, as the window's
// surface places it: rounded to the nearest device pixel.
std::vector<int> Starts(std::int32_t logical, double ratio) {
  std::vector<int> starts;
  for (std::int32_t i = 0; i <= logical; ++i) starts.push_back(static_cast<int>(std::lround(i * ratio)));
  return starts;
}

TEST(FieldPictureTest, ScaledFieldIsEachLogicalPixelAsItsDeviceBlock) {
  for (double ratio : {2.0, 1.5, 1.25, 1.75}) {
    for (auto [fw, fh] : kScatterShapes) {
      const game::FieldPicture picture(fw, fh, kScreenFormat, kWhite);
      const std::vector<int> columns = Starts(kLeft + fw + 2, ratio);
      const std::vector<int> rows = Starts(kTop + fh + 2, ratio);
      for (const Draws& draws : DrawsToCheck()) {
        Words got(columns.back(), rows.back());
        picture.CopyRotatedScaled(got.Pixels(), columns, rows, kLeft, kTop, draws.x, draws.y);
        Words wanted(got.width, got.height);
        const std::vector<std::uint32_t> field = RuleField(fw, fh, draws.x, draws.y);
        for (std::int32_t y = 0; y < fh; ++y) {
          for (std::int32_t x = 0; x < fw; ++x) {
            for (int dy = rows[kTop + y]; dy < rows[kTop + y + 1]; ++dy)
              for (int dx = columns[kLeft + x]; dx < columns[kLeft + x + 1]; ++dx)
                wanted.At(dx, dy) = field[static_cast<std::size_t>(y) * fw + x];
          }
        }
        ASSERT_EQ(FirstDifference(got, wanted), "")
            << "ratio " << ratio << ", " << fw << " x " << fh << ", draws " << draws.x << ", " << draws.y;
      }
    }
  }
}

TEST(FieldPictureTest, EmptyFieldsWriteNothing) {
  for (auto [fw, fh] : {std::pair{0, 0}, std::pair{0, 50}, std::pair{50, 0}, std::pair{-4, 9}}) {
    const game::FieldPicture picture(fw, fh, kScreenFormat, kWhite);
    Words surface(60, 60);
    const Words before = surface;
    picture.CopyRotated(surface.Pixels(kLeft, kTop), 41, 18467);
    picture.CopyRotatedScaled(surface.Pixels(), Starts(59, 1.0), Starts(59, 1.0), kLeft, kTop, 41, 18467);
    EXPECT_EQ(FirstDifference(surface, before), "") << fw << " x " << fh;
  }
}

TEST(PixelWordFormatTest, ReadsTheChannelsOffAConversion) {
  // A word with red in the low byte and no fixed bits, and the usual opaque 0xAARRGGBB.
  const auto lowRed = game::PixelWordFormat::FromSamples(0, 0x0000FFu, 0x00FF00u, 0xFF0000u);
  EXPECT_EQ(lowRed.Word(game::Rgb(1, 2, 3)), 0x030201u);
  const auto screen = game::PixelWordFormat::FromSamples(0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu);
  EXPECT_EQ(screen.Word(game::Rgb(1, 2, 3)), 0xFF010203u);
}

}  // namespace
