// A round's texture recorded as screen-buffer writes, for timing the bare write of its pixels: the
// limit that anything drawing the same texture can approach.
#pragma once

#include <cstdint>
#include <vector>

#include "game/field.h"
#include "platform/gdi.h"

inline std::int64_t TexturePixelCount(std::int32_t fw, std::int32_t fh) {
  return static_cast<std::int64_t>((fw + 1) / 2) * ((fh + 1) / 2);
}

// Where each texture pixel lands in a row-major buffer of the given row length, and its colour.
struct ScatteredPixels {
  std::vector<std::uint32_t> offsets;
  std::vector<std::uint32_t> colours;

  ScatteredPixels(std::int32_t fw, std::int32_t fh, std::int32_t rowLength, std::uint32_t seed) {
    game::GameRandom random;
    random.Seed(seed);
    game::ScatterTexture(fw, fh, random, [&](std::int32_t x, std::int32_t y, game::Colorref c) {
      offsets.push_back(static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(rowLength) +
                        static_cast<std::uint32_t>(x));
      colours.push_back(SurfacePixelOf(c));
    });
  }

  void WriteInto(std::vector<std::uint32_t>& pixels) const {
    for (std::size_t k = 0; k < offsets.size(); ++k) pixels[offsets[k]] = colours[k];
  }
};
