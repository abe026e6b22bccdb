// Times the ways of drawing one round's field texture into a screen buffer, interleaved in one
// loop so that every ratio comes from the same moments of a shared machine: the field's white
// fill and the one-pixel-at-a-time scatter, the bare write of the same pixels with nothing
// computed (the limit of one thread), and the band pool's fill and scatter in one go. Each way
// has a buffer of its own, so that none pays for moving another's pixels between cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/scattered_pixels.h"
#include "game/field.h"
#include "game/palette.h"
#include "game/texture_bands.h"
#include "platform/gdi.h"

namespace {

constexpr std::uint32_t kSeed = 1;
using Clock = std::chrono::steady_clock;

// Milliseconds per iteration, from a total of seconds.
benchmark::Counter PerIteration(double seconds) {
  return benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_FieldTexture(benchmark::State& state) {
  const auto fw = static_cast<std::int32_t>(state.range(0));
  const auto fh = static_cast<std::int32_t>(state.range(1));
  const auto threads = static_cast<int>(state.range(2));
  const ScatteredPixels texture(fw, fh, fw, kSeed);
  const auto words = static_cast<std::size_t>(fw) * fh;
  std::vector<std::uint32_t> pixels(words), barePixels(words), bandPixels(words);
  const std::uint32_t white = SurfacePixelOf(game::kClientWhite);
  const auto format = game::PixelWordFormat::FromSamples(SurfacePixelOf(RGB(0, 0, 0)), SurfacePixelOf(RGB(255, 0, 0)),
                                                         SurfacePixelOf(RGB(0, 255, 0)), SurfacePixelOf(RGB(0, 0, 255)));
  game::TextureBands bands(threads);
  game::GameRandom random;
  random.Seed(kSeed);
  const std::int32_t drawX = random.Next();
  const std::int32_t drawY = random.Next();
  const auto settle = [](std::vector<std::uint32_t>& written) {
    benchmark::DoNotOptimize(written.data());
    benchmark::ClobberMemory();
  };

  std::chrono::duration<double> fill{}, scatter{}, bare{}, banded{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    std::fill(pixels.begin(), pixels.end(), white);
    settle(pixels);
    const auto t1 = Clock::now();
    game::ScatterTextureFrom(fw, fh, drawX, drawY, [&](std::int32_t x, std::int32_t y, game::Colorref c) {
      pixels[static_cast<std::size_t>(y) * fw + x] = SurfacePixelOf(c);
    });
    settle(pixels);
    const auto t2 = Clock::now();
    texture.WriteInto(barePixels);
    settle(barePixels);
    const auto t3 = Clock::now();
    bands.FillAndScatter({bandPixels.data(), fw}, format, fw, fh, drawX, drawY, game::kClientWhite);
    settle(bandPixels);
    const auto t4 = Clock::now();
    fill += t1 - t0;
    scatter += t2 - t1;
    bare += t3 - t2;
    banded += t4 - t3;
  }
  state.counters["fill_ms"] = PerIteration(fill.count());
  state.counters["scatter_ms"] = PerIteration(scatter.count());
  state.counters["bare_ms"] = PerIteration(bare.count());
  state.counters["bands_ms"] = PerIteration(banded.count());
  state.counters["scatter/bare"] = scatter / bare;
  state.counters["bands/bare"] = banded / bare;
  state.counters["bands/(fill+scatter)"] = banded / (fill + scatter);
  state.SetLabel(std::to_string(bands.Threads()) + " threads");
}

BENCHMARK(BM_FieldTexture)
    ->ArgNames({"fw", "fh", "threads"})
    ->ArgsProduct({{819}, {700}, {1, 2, 3, 4}})
    ->ArgsProduct({{1536}, {1030}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
