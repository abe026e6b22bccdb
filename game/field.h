// The round field: the game's random generator, the texture scatter, the dot and its colours.
//
// Every round screen takes exactly four values from the generator, in this order: texture start
// x, texture start y, dot x, dot y. Fields too small for the rules are handled without dividing
// by zero and still take their four values:
// - a field of zero (or negative) width or height gets no texture pixels;
// - a field narrower or lower than 8 pixels has no place for a dot: PlaceDot answers nothing,
//   the painter draws no dot and stores kNoDot, whose hit square lies outside the client area,
//   so no click can hit that round.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "game/geometry.h"

namespace game {

// 32-bit linear congruential generator with 15-bit output.
class GameRandom {
 public:
  void Seed(std::uint32_t seed) { m_state = seed; }

  std::int32_t Next() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<std::int32_t>((m_state >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t m_state = 0;
};

// The square root rounded down, exact for every non-negative 64-bit value the field can form.
inline std::int32_t ISqrt(std::int64_t n) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return static_cast<std::int32_t>(root);
}

// Scatters ceil(fw/2) x ceil(fh/2) texture pixels over a field of fw x fh, handing each one to
// sink(x, y, colour) as soon as it is made; a later pixel on the same place wins. Draws two values
// from the generator, even for an empty field, which gets no pixels.
template <class PixelSink>
void ScatterTexture(std::int32_t fw, std::int32_t fh, GameRandom& random, PixelSink&& sink) {
  const std::int32_t startX = random.Next();
  const std::int32_t startY = random.Next();
  if (fw <= 0 || fh <= 0) return;
  std::int32_t x = startX % fw;
  std::int32_t y = startY % fh;
  for (std::int32_t i = 0; i < fw; i += 2) {
    for (std::int32_t j = 0; j < fh; j += 2) {
      const std::int64_t ij = static_cast<std::int64_t>(i) * j;
      const std::int64_t ii = static_cast<std::int64_t>(i) * i;
      x = static_cast<std::int32_t>((x + ISqrt(ii + static_cast<std::int64_t>(j) * j)) % fw);
      y = static_cast<std::int32_t>((y + ISqrt(ij)) % fh);
      sink(x, y,
           Rgb(static_cast<std::uint8_t>(j + 2 * i), static_cast<std::uint8_t>(j),
               static_cast<std::uint8_t>(ij)));
    }
  }
}

// Where a round on a field too small for a dot keeps its dot centre: no click in the client can hit.
inline constexpr Point kNoDot{-8, -8};

// Draws two values and answers the dot centre, 3 to fw - 5 across and 3 to fh - 5 down; nothing
// when the field is narrower or lower than 8 pixels.
inline std::optional<Point> PlaceDot(std::int32_t fw, std::int32_t fh, GameRandom& random) {
  const std::int32_t drawX = random.Next();
  const std::int32_t drawY = random.Next();
  if (fw < 8 || fh < 8) return std::nullopt;
  return Point{drawX % (fw - 7) + 3, drawY % (fh - 7) + 3};
}

// The dot's pixel offsets from its centre for a client area of the given number of pixels: 9 to 25
// pixels, growing with the area.
std::span<const Point> DotPattern(std::int64_t clientArea);

// Dot colours by difficulty (0 Normal, 1 Hard) and colour choice (0 to 3); also the swatch colours.
inline constexpr Colorref DotColors[2][4] = {
    {Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(0, 0, 0)},
    {Rgb(255, 144, 102), Rgb(0, 160, 255), Rgb(255, 84, 255), Rgb(140, 140, 140)},
};

}  // namespace game
