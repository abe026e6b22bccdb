// Times a round's texture scatter into a screen buffer against the memory-bound bare write.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/scattered_pixels.h"
#include "game/field.h"

namespace {

constexpr std::uint32_t kSeed = 1;

// A whole round screen's field: texture, then the dot, into a row-major screen buffer.
void BM_ScatterTexture(benchmark::State& state) {
  const auto fw = static_cast<std::int32_t>(state.range(0));
  const auto fh = static_cast<std::int32_t>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(fw) * fh);
  game::GameRandom random;
  for (auto _ : state) {
    random.Seed(kSeed);
    game::ScatterTexture(fw, fh, random, [&](std::int32_t x, std::int32_t y, game::Colorref c) {
      pixels[static_cast<std::size_t>(y) * fw + x] = SurfacePixelOf(c);
    });
    benchmark::DoNotOptimize(game::PlaceDot(fw, fh, random));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(fw, fh));
}

// The same writes to the same places with nothing computed: the limit the scatter can approach.
void BM_BareWrite(benchmark::State& state) {
  const auto fw = static_cast<std::int32_t>(state.range(0));
  const auto fh = static_cast<std::int32_t>(state.range(1));
  const ScatteredPixels texture(fw, fh, fw, kSeed);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(fw) * fh);
  for (auto _ : state) {
    texture.WriteInto(pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(fw, fh));
}

BENCHMARK(BM_ScatterTexture)->Args({819, 700})->Args({1536, 1030});
BENCHMARK(BM_BareWrite)->Args({819, 700})->Args({1536, 1030});

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter({{"scatter / bare write", "BM_ScatterTexture", "BM_BareWrite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
