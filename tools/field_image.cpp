// Prints one round's field as the game paints it, white with the texture scattered over it, as a
// binary PPM image on standard output: quickspy_field_image WIDTH HEIGHT SEED; or, with --dot-colours,
// the dot colours as "red green blue" lines, Normal then Hard. The colour-vision measurement
// (tools/colour_vision.py) reads both.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/field.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--dot-colours") {
    for (const auto& row : game::DotColors) {
      for (const game::Colorref colour : row) {
        std::printf("%u %u %u\n", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
      }
    }
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT SEED | --dot-colours\n", argv[0]);
    return 2;
  }
  const long width = std::strtol(argv[1], nullptr, 10);
  const long height = std::strtol(argv[2], nullptr, 10);
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    std::fprintf(stderr, "%s: the field must be 1 to 8192 pixels each way\n", argv[0]);
    return 2;
  }
  const auto fw = static_cast<std::int32_t>(width);
  const auto fh = static_cast<std::int32_t>(height);
  std::vector<game::Colorref> pixels(static_cast<std::size_t>(fw) * static_cast<std::size_t>(fh),
                                     game::Rgb(255, 255, 255));
  game::GameRandom random;
  random.Seed(static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
  game::ScatterTexture(fw, fh, random, [&](std::int32_t x, std::int32_t y, game::Colorref colour) {
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fw) + static_cast<std::size_t>(x)] = colour;
  });
  std::printf("P6\n%d %d\n255\n", fw, fh);
  for (const game::Colorref colour : pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(colour & 0xFF), static_cast<unsigned char>(colour >> 8 & 0xFF),
                                  static_cast<unsigned char>(colour >> 16 & 0xFF)};
    std::fwrite(rgb, 1, sizeof rgb, stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
