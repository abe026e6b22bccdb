// Integer screen geometry and packed colours shared by the game rules.
#pragma once

#include <cstdint>

namespace game {

// A client-area rectangle in pixels; right and bottom are exclusive.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// A colour packed as 0x00BBGGRR, red in the low byte.
using Colorref = std::uint32_t;

constexpr Colorref Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Colorref>(red) | (static_cast<Colorref>(green) << 8) |
         (static_cast<Colorref>(blue) << 16);
}

}  // namespace game
