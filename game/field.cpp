// The texture's row roots and the dot's pixel pattern, which grows with the client area.
#include "game/field.h"

#include <array>

namespace game {

namespace {

// Offsets in the order they join the dot; each area step takes a longer prefix.
constexpr std::array<Point, 25> kDotOffsets = {{
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},  // 3 x 3
    {2, 0}, {0, -2},                                                                // right, up
    {-2, 0}, {0, 2},                                                                // left, down
    {-2, -2}, {2, -2}, {2, 2}, {-2, 2},                                             // corners
    {-2, -1}, {2, -1}, {-2, 1}, {2, 1},                                             // sides
    {-1, -2}, {1, -2}, {-1, 2}, {1, 2},                                             // top, bottom
}};

struct AreaStep {
  std::int64_t moreThan;
  std::size_t pixels;
};

constexpr std::array<AreaStep, 5> kAreaSteps = {{
    {1360000, 25}, {1200000, 21}, {920000, 17}, {860000, 13}, {500000, 11},
}};

}  // namespace


std::span<const Point> DotPattern(std::int64_t clientArea) {
  for (const AreaStep& step : kAreaSteps) {
    if (clientArea > step.moreThan) return {kDotOffsets.data(), step.pixels};
  }
  return {kDotOffsets.data(), 9};
}

}  // namespace game
