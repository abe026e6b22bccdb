// Times the ways of drawing one round's field into a screen buffer, interleaved in one loop so
// that every ratio comes from the same moments of a shared machine: the field's picture copied
// rotated with the window surface's streaming stores (what a round does), the white fill and the one-pixel-at-a-time scatter it replaces,
// and a plain memcpy of the same bytes, the limit of any way of drawing them. Each way has a
// buffer of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/field.h"
#include "game/field_picture.h"
#include "game/palette.h"
#include "platform/gdi.h"
#include "platform/surface_stores.h"

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr game::RowWrites kSurfaceWrites{StreamSurfaceWords, StreamSurfaceWordsDoubled, EndSurfaceStreams};
using Clock = std::chrono::steady_clock;

// Milliseconds per iteration, from a total of seconds.
benchmark::Counter PerIteration(double seconds) {
  return benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_Field(benchmark::State& state) {
  const auto fw = static_cast<std::int32_t>(state.range(0));
  const auto fh = static_cast<std::int32_t>(state.range(1));
  const auto words = static_cast<std::size_t>(fw) * fh;
  std::vector<std::uint32_t> rotated(words), scattered(words), copied(words), source(words, 1u);
  const std::uint32_t white = SurfacePixelOf(game::kClientWhite);
  const game::FieldPicture picture(fw, fh, game::PixelWordFormat{}, game::kClientWhite);
  game::GameRandom random;
  random.Seed(kSeed);
  const auto settle = [](std::vector<std::uint32_t>& written) {
    benchmark::DoNotOptimize(written.data());
    benchmark::ClobberMemory();
  };

  std::chrono::duration<double> rotate{}, scatter{}, copy{};
  for (auto _ : state) {
    const std::int32_t drawX = random.Next();
    const std::int32_t drawY = random.Next();
    const auto t0 = Clock::now();
    picture.CopyRotated({rotated.data(), fw}, drawX, drawY, kSurfaceWrites);
    settle(rotated);
    const auto t1 = Clock::now();
    std::fill(scattered.begin(), scattered.end(), white);
    game::ScatterTextureFrom(fw, fh, drawX, drawY, [&](std::int32_t x, std::int32_t y, game::Colorref c) {
      scattered[static_cast<std::size_t>(y) * fw + x] = SurfacePixelOf(c);
    });
    settle(scattered);
    const auto t2 = Clock::now();
    std::memcpy(copied.data(), source.data(), words * sizeof(std::uint32_t));
    settle(copied);
    const auto t3 = Clock::now();
    rotate += t1 - t0;
    scatter += t2 - t1;
    copy += t3 - t2;
  }
  state.counters["rotated_ms"] = PerIteration(rotate.count());
  state.counters["fill+scatter_ms"] = PerIteration(scatter.count());
  state.counters["memcpy_ms"] = PerIteration(copy.count());
  state.counters["rotated/memcpy"] = rotate / copy;
  state.counters["scatter/memcpy"] = scatter / copy;
}

BENCHMARK(BM_Field)->ArgNames({"fw", "fh"})->Args({1536, 1030})->Args({3072, 2110})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
