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
#include <vector>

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

namespace detail {

// For every row r of a texture column, the floor square root of a number n that grows from one
// column to the next, kept modulo a side of the field. With n = root * root + rest and odd =
// 2 * root + 1, the root goes up by one exactly when rest >= odd, so following n takes only
// additions and comparisons, which the compiler turns into vector code.
class RowRoots {
 public:
  // Row r starts on the perfect square of rootStep * r.
  RowRoots(std::int32_t rows, std::int32_t side, std::int32_t rootStep)
      : m_side(side), m_odd(static_cast<std::size_t>(rows)), m_rest(static_cast<std::size_t>(rows)),
        m_root(static_cast<std::size_t>(rows)) {
    for (std::int32_t r = 0; r < rows; ++r) {
      m_odd[r] = 2 * rootStep * r + 1;
      m_root[r] = rootStep * r % side;
    }
  }

  // Row r starts on the floor root of numberOfRow(r), any non-negative 64-bit number: a texture
  // column taken up in the middle of the scan.
  template <class NumberOfRow>
  RowRoots(std::int32_t rows, std::int32_t side, NumberOfRow numberOfRow)
      : m_side(side), m_odd(static_cast<std::size_t>(rows)), m_rest(static_cast<std::size_t>(rows)),
        m_root(static_cast<std::size_t>(rows)) {
    for (std::int32_t r = 0; r < rows; ++r) {
      const std::int64_t n = numberOfRow(r);
      auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
      while (root * root > n) --root;
      while ((root + 1) * (root + 1) <= n) ++root;
      m_odd[r] = static_cast<std::int32_t>(2 * root + 1);
      m_rest[r] = static_cast<std::int32_t>(n - root * root);
      m_root[r] = static_cast<std::int32_t>(root % side);
    }
  }

  // The root of row r modulo the side.
  std::int32_t operator[](std::int32_t r) const { return m_root[r]; }

  // Adds base + perRow * r to n of each row r and raises the roots to match. A pass raises each
  // root by up to two, which settles nearly every column; the rare rows still short take more.
  void Grow(std::int32_t base, std::int32_t perRow) {
    bool settled = RaiseTwice(base, perRow);
    while (!settled) settled = RaiseTwice(0, 0);
  }

 private:
  // Adds base + perRow * r to n of each row r and raises each root by up to two; answers whether
  // every root now matches its n.
  bool RaiseTwice(std::int32_t base, std::int32_t perRow) {
    const auto rows = static_cast<std::int32_t>(m_odd.size());
    std::int32_t anyShort = 0;
    for (std::int32_t r = 0; r < rows; ++r) {
      std::int32_t odd = m_odd[r];
      std::int32_t rest = m_rest[r] + base + perRow * r;
      std::int32_t root = m_root[r];
      Raise(odd, rest, root);
      Raise(odd, rest, root);
      anyShort |= rest >= odd;
      m_odd[r] = odd;
      m_rest[r] = rest;
      m_root[r] = root;
    }
    return anyShort == 0;
  }

  // Raises one root by one if its rest allows.
  void Raise(std::int32_t& odd, std::int32_t& rest, std::int32_t& root) const {
    const std::int32_t up = rest >= odd;
    rest -= odd * up;
    odd += 2 * up;
    root += up;
    root -= m_side * (root == m_side);
  }

  std::int32_t m_side;
  std::vector<std::int32_t> m_odd;
  std::vector<std::int32_t> m_rest;
  std::vector<std::int32_t> m_root;  // modulo the side
};

}  // namespace detail

// The channels of texture pixel (i, j), each modulo 256: red j + 2i, green j, blue i * j.
struct TextureChannels {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};
inline constexpr TextureChannels TextureChannelsAt(std::uint32_t i, std::uint32_t j) {
  return {static_cast<std::uint8_t>(j + 2 * i), static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(i * j)};
}

// Scatters ceil(fw/2) x ceil(fh/2) texture pixels over a field of fw x fh from the two values drawn
// for its start (x from drawX, y from drawY), handing each one to sink(x, y, colour) as soon as it
// is made; a later pixel on the same place wins. An empty field gets no pixels.
//
// Pixel (i, j), for even i < fw (outer) and even j < fh (inner), moves x on by
// isqrt(i * i + j * j) and y by isqrt(i * j), both modulo the field. Instead of two square roots
// per pixel, each row follows its two roots from column to column (detail::RowRoots), in 32-bit
// integers that stay exact for fields up to 2^28 pixels a side.
template <class PixelSink>
void ScatterTextureFrom(std::int32_t fw, std::int32_t fh, std::int32_t drawX, std::int32_t drawY, PixelSink&& sink) {
  if (fw <= 0 || fh <= 0) return;
  std::int32_t x = drawX % fw;
  std::int32_t y = drawY % fh;

  const std::int32_t rows = fh / 2 + fh % 2;
  detail::RowRoots stepX(rows, fw, 2);  // isqrt(i * i + j * j), j = 2r; column 0 holds j itself
  detail::RowRoots stepY(rows, fh, 0);  // isqrt(i * j), 0 in column 0
  for (std::int32_t i = 0; i < fw; i += 2) {
    if (i > 0) {
      stepX.Grow(4 * i - 4, 0);  // i * i - (i - 2) * (i - 2)
      stepY.Grow(0, 4);          // i * j - (i - 2) * j = 2j
    }
    const auto column = static_cast<std::uint32_t>(i);  // unsigned: only the low byte counts
    for (std::int32_t r = 0; r < rows; ++r) {
      x += stepX[r];
      x -= x >= fw ? fw : 0;
      y += stepY[r];
      y -= y >= fh ? fh : 0;
      const auto j = static_cast<std::uint32_t>(2 * r);
      const TextureChannels colour = TextureChannelsAt(column, j);
      sink(x, y, Rgb(colour.red, colour.green, colour.blue));
    }
  }
}

// Draws the texture's two start values from the generator, even for an empty field, and scatters
// the texture from them.
template <class PixelSink>
void ScatterTexture(std::int32_t fw, std::int32_t fh, GameRandom& random, PixelSink&& sink) {
  const std::int32_t drawX = random.Next();
  const std::int32_t drawY = random.Next();
  ScatterTextureFrom(fw, fh, drawX, drawY, sink);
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
