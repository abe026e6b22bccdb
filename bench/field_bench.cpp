// Times a round's texture scatter into a screen buffer against the memory-bound bare write.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/field.h"

namespace {

constexpr std::uint32_t kSeed = 1;

// A screen image holds 0x00RRGGBB; the field's colours are 0x00BBGGRR.
std::uint32_t ToScreenPixel(game::Colorref colour) {
  return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

std::int64_t TexturePixelCount(std::int32_t fw, std::int32_t fh) {
  return static_cast<std::int64_t>((fw + 1) / 2) * ((fh + 1) / 2);
}

// A whole round screen's field: texture, then the dot, into a row-major screen buffer.
void BM_ScatterTexture(benchmark::State& state) {
  const auto fw = static_cast<std::int32_t>(state.range(0));
  const auto fh = static_cast<std::int32_t>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(fw) * fh);
  game::GameRandom random;
  for (auto _ : state) {
    random.Seed(kSeed);
    game::ScatterTexture(fw, fh, random, [&](std::int32_t x, std::int32_t y, game::Colorref c) {
      pixels[static_cast<std::size_t>(y) * fw + x] = ToScreenPixel(c);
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
  std::vector<std::uint32_t> offsets;
  std::vector<std::uint32_t> colours;
  game::GameRandom random;
  random.Seed(kSeed);
  game::ScatterTexture(fw, fh, random, [&](std::int32_t x, std::int32_t y, game::Colorref c) {
    offsets.push_back(static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(fw) +
                      static_cast<std::uint32_t>(x));
    colours.push_back(ToScreenPixel(c));
  });
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(fw) * fh);
  for (auto _ : state) {
    for (std::size_t k = 0; k < offsets.size(); ++k) pixels[offsets[k]] = colours[k];
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(fw, fh));
}

BENCHMARK(BM_ScatterTexture)->Args({819, 700})->Args({1536, 1030});
BENCHMARK(BM_BareWrite)->Args({819, 700})->Args({1536, 1030});

// The console table, followed by each field size's scatter time over its bare write time. With
// repetitions, the median counts; it comes after the single runs and replaces them.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool counts = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
      if (!counts || run.error_occurred) continue;
      m_times[run.run_name.args][run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [size, times] : m_times) {
      const auto scatter = times.find("BM_ScatterTexture");
      const auto bare = times.find("BM_BareWrite");
      if (scatter == times.end() || bare == times.end()) continue;
      GetOutputStream() << "scatter / bare write at " << size << ": "
                        << scatter->second / bare->second << '\n';
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> m_times;  // size -> benchmark -> time
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
