// The texture scatter as the rule states it, with two square roots per pixel: what every faster
// scatter is checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/field.h"

struct ScatteredPixel {
  std::int32_t x, y;
  game::Colorref colour;
};

// The pixels of a field whose texture starts from the generator's two values drawX and drawY.
inline std::vector<ScatteredPixel> ReferenceScatterFrom(std::int32_t fw, std::int32_t fh, std::int64_t drawX,
                                                        std::int64_t drawY) {
  const auto isqrt = [](std::int64_t n) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
  };
  std::int64_t x = drawX % fw;
  std::int64_t y = drawY % fh;
  std::vector<ScatteredPixel> pixels;
  for (std::int64_t i = 0; i < fw; i += 2) {
    for (std::int64_t j = 0; j < fh; j += 2) {
      x = (x + isqrt(i * i + j * j)) % fw;
      y = (y + isqrt(i * j)) % fh;
      pixels.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                        game::Rgb(static_cast<std::uint8_t>(j + 2 * i), static_cast<std::uint8_t>(j),
                                  static_cast<std::uint8_t>(i * j))});
    }
  }
  return pixels;
}

inline std::vector<ScatteredPixel> ReferenceScatter(std::int32_t fw, std::int32_t fh, game::GameRandom& random) {
  const std::int32_t drawX = random.Next();
  const std::int32_t drawY = random.Next();
  return ReferenceScatterFrom(fw, fh, drawX, drawY);
}

// Every field shape the scatters are checked on, and the seeds.
inline constexpr std::int32_t kScatterShapes[][2] = {
    {819, 700}, {1536, 1030}, {1920, 1080}, {8, 8}, {1, 1}, {2, 2}, {3, 1000}, {1000, 3}, {2000, 9}, {9, 2000}};
inline constexpr std::uint32_t kScatterSeeds[] = {1u, 20261218u};
