// The banded texture against the rule's own scatter: the same image for every thread count, field
// shape and seed, nothing written outside the field, and the pool reused from one field to the next.
#include "game/texture_bands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/core/reference_scatter.h"

namespace {

constexpr game::Colorref kWhite = game::Rgb(255, 255, 255);
constexpr std::uint32_t kGuard = 0x5A5A5A5Au;  // around the field: must stay as it is
constexpr std::int32_t kMargin = 3;            // guard words on each side, and guard rows above and below

// A field inside a larger image, so that a write past any edge of the field or a wrong row stride
// lands on a guard word.
class GuardedField {
 public:
  GuardedField(std::int32_t fw, std::int32_t fh)
      : m_fw(fw), m_fh(fh), m_stride(fw + 2 * kMargin + 5),
        m_words(static_cast<std::size_t>(m_stride) * (fh + 2 * kMargin), kGuard) {}

  game::FieldPixels Pixels() { return {m_words.data() + kMargin * m_stride + kMargin, m_stride}; }
  std::uint32_t At(std::int32_t x, std::int32_t y) const {
    return m_words[static_cast<std::size_t>((y + kMargin) * m_stride + x + kMargin)];
  }
  void Set(std::int32_t x, std::int32_t y, std::uint32_t word) {
    m_words[static_cast<std::size_t>((y + kMargin) * m_stride + x + kMargin)] = word;
  }
  // The first word outside the field that is not a guard any more, as "x, y" in field coordinates.
  std::string FirstSpoiledGuard() const {
    for (std::int32_t y = -kMargin; y < m_fh + kMargin; ++y) {
      for (std::int32_t x = -kMargin; x < m_stride - kMargin; ++x) {
        const bool inside = x >= 0 && x < m_fw && y >= 0 && y < m_fh;
        if (!inside && At(x, y) != kGuard) return std::to_string(x) + ", " + std::to_string(y);
      }
    }
    return "";
  }

  friend bool operator==(const GuardedField&, const GuardedField&) = default;

 private:
  std::int32_t m_fw, m_fh;
  std::ptrdiff_t m_stride;
  std::vector<std::uint32_t> m_words;
};

// The rule's image: the field filled white, then every pixel in the order made, later ones winning.
GuardedField ReferenceImage(std::int32_t fw, std::int32_t fh, std::uint32_t seed, const game::PixelWordFormat& format) {
  GuardedField image(fw, fh);
  for (std::int32_t y = 0; y < fh; ++y)
    for (std::int32_t x = 0; x < fw; ++x) image.Set(x, y, format.Word(kWhite));
  game::GameRandom random;
  random.Seed(seed);
  for (const ScatteredPixel& p : ReferenceScatter(fw, fh, random)) image.Set(p.x, p.y, format.Word(p.colour));
  return image;
}

// The pool's image of a field, from the generator seeded with seed as a round screen draws it.
GuardedField BandsImage(game::TextureBands& bands, std::int32_t fw, std::int32_t fh, std::uint32_t seed,
                        const game::PixelWordFormat& format) {
  GuardedField image(fw, fh);
  game::GameRandom random;
  random.Seed(seed);
  const std::int32_t drawX = random.Next();
  const std::int32_t drawY = random.Next();
  bands.FillAndScatter(image.Pixels(), format, fw, fh, drawX, drawY, kWhite);
  return image;
}

// The first differing pixel, as "x, y: got, wanted".
std::string FirstDifference(const GuardedField& got, const GuardedField& wanted, std::int32_t fw, std::int32_t fh) {
  for (std::int32_t y = 0; y < fh; ++y)
    for (std::int32_t x = 0; x < fw; ++x)
      if (got.At(x, y) != wanted.At(x, y))
        return std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(got.At(x, y)) + ", wanted " +
               std::to_string(wanted.At(x, y));
  return "";
}

TEST(TextureBandsTest, PaintsTheRulesImageWithOneToFourThreadsOnEveryFieldShape) {
  const game::PixelWordFormat format;
  for (int threads = 1; threads <= 4; ++threads) {
    game::TextureBands bands(threads);  // one pool for every field, as the game keeps it
    ASSERT_EQ(bands.Threads(), threads);
    for (auto [fw, fh] : kScatterShapes) {
      for (std::uint32_t seed : kScatterSeeds) {
        const GuardedField image = BandsImage(bands, fw, fh, seed, format);
        const GuardedField wanted = ReferenceImage(fw, fh, seed, format);
        const std::string where = std::to_string(threads) + " threads, " + std::to_string(fw) + " x " +
                                  std::to_string(fh) + ", seed " + std::to_string(seed);
        ASSERT_EQ(image.FirstSpoiledGuard(), "") << where;
        ASSERT_EQ(FirstDifference(image, wanted, fw, fh), "") << where;
      }
    }
  }
}

// Small fields one after another: workers often wake when the caller has done a job alone, and
// the next job must not begin under them.
TEST(TextureBandsTest, SmallFieldsBackToBackEachComeOutRight) {
  const game::PixelWordFormat format;
  game::TextureBands bands(4);
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    const std::int32_t fw = 1 + static_cast<std::int32_t>(seed % 5);
    const std::int32_t fh = 1 + static_cast<std::int32_t>(seed % 3);
    const GuardedField image = BandsImage(bands, fw, fh, seed, format);
    ASSERT_EQ(FirstDifference(image, ReferenceImage(fw, fh, seed, format), fw, fh), "") << "seed " << seed;
  }
}

TEST(TextureBandsTest, EmptyFieldsAreLeftAlone) {
  game::TextureBands bands(3);
  for (auto [fw, fh] : {std::pair{0, 0}, std::pair{0, 50}, std::pair{50, 0}, std::pair{-4, 9}}) {
    GuardedField image(std::max(fw, 0), std::max(fh, 0));
    const GuardedField before = image;
    bands.FillAndScatter(image.Pixels(), game::PixelWordFormat{}, fw, fh, 41, 18467, kWhite);
    EXPECT_TRUE(image == before) << fw << " x " << fh;
  }
}

TEST(TextureBandsTest, PoolOfNoneOrTooManyStillWorks) {
  EXPECT_EQ(game::TextureBands(0).Threads(), 1);
  EXPECT_EQ(game::TextureBands(-5).Threads(), 1);
  EXPECT_EQ(game::TextureBands::ThreadsForCores(1), 1);
  EXPECT_EQ(game::TextureBands::ThreadsForCores(2), 2);
  EXPECT_EQ(game::TextureBands::ThreadsForCores(15), 4);
  EXPECT_EQ(game::TextureBands::ThreadsForCores(0), 1);
}

TEST(TextureBandsTest, EveryWorkerIsStartedThroughTheHookWithItsBand) {
  std::vector<std::atomic<int>> started(4);
  {
    game::TextureBands bands(4, [&started](int band) { started[band].fetch_add(1); });
  }
  EXPECT_EQ(started[0].load(), 0);  // band 0 is the caller's
  for (int band = 1; band < 4; ++band) EXPECT_EQ(started[band].load(), 1) << band;
}

TEST(PixelWordFormatTest, ReadsTheChannelsOffAConversion) {
  // A word with red in the low byte and no fixed bits, and the usual opaque 0xAARRGGBB.
  const auto lowRed = game::PixelWordFormat::FromSamples(0, 0x0000FFu, 0x00FF00u, 0xFF0000u);
  EXPECT_EQ(lowRed.Word(game::Rgb(1, 2, 3)), 0x030201u);
  const auto screen = game::PixelWordFormat::FromSamples(0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu);
  EXPECT_EQ(screen.Word(game::Rgb(1, 2, 3)), 0xFF010203u);
}

TEST(TextureBandsTest, PaintsInAnotherWordFormat) {
  const auto lowRed = game::PixelWordFormat::FromSamples(0, 0x0000FFu, 0x00FF00u, 0xFF0000u);
  game::TextureBands bands(2);
  GuardedField image(819, 700);
  bands.FillAndScatter(image.Pixels(), lowRed, 819, 700, 41, 18467, kWhite);
  EXPECT_EQ(FirstDifference(image, ReferenceImage(819, 700, 1, lowRed), 819, 700), "");
}

}  // namespace
