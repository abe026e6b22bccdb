// Times a run's use of a large profile: the start's read of the recent files and page count, and
// the exit's write after one file was opened, for profiles of growing size up to the largest one
// that is still read (1 MiB). The time per byte stays flat when the parse is linear.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/winapp.h"

namespace {

const char* const kKey = "Quickspy Bench";

// A profile of about that many bytes: the program's own sections and many entries of another's.
void WriteProfile(const std::filesystem::path& path, std::size_t bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::trunc);
  file << "[Recent File List]\nFile1=/docs/one.txt\n\n[Settings]\nPreviewPages=2\n\n[Other]\n";
  for (std::size_t k = 0; static_cast<std::size_t>(file.tellp()) + 32 < bytes; ++k) file << "Entry" << k << "=value " << k << '\n';
}

void BM_ProfileStartAndExit(benchmark::State& state) {
  const std::filesystem::path config = std::filesystem::temp_directory_path() / ("quickspy-bench-" + std::to_string(getpid()));
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const std::filesystem::path profile = config / kKey / "Quickspy.ini";
  const auto bytes = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    WriteProfile(profile, bytes);
    state.ResumeTiming();
    CWinApp app("Quickspy");
    app.SetRegistryKey(kKey);
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("/docs/two.txt");
    app.ExitInstance();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  std::filesystem::remove_all(config);
}

}  // namespace

BENCHMARK(BM_ProfileStartAndExit)->Arg(64 << 10)->Arg(256 << 10)->Arg(1000 << 10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
