// Times the statistics window on a record of 10,000 games, as Show Statistics opens it: the games
// read from the store, their figures worked out, the window built, shown and painted once; and
// each of those parts alone. The whole should stay well under 100 ms. Also the whole record read
// with its rounds, the first time and again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <random>
#include <string>

#include "record/record_commands.h"
#include "record/record_store.h"
#include "record/statistics.h"
#include "record/statistics_window.h"

namespace {

constexpr int kGames = 10'000;

// Games of fifteen rounds, mostly hits of 250 to 900 ms, in both difficulties and every colour.
void FillRecord(record::Store& store) {
  std::mt19937 random(19);
  std::uniform_real_distribution<double> reaction(250, 900);
  for (int g = 0; g < kGames; ++g) {
    record::Game game;
    game.startMs = 1'700'000'000'000 + g * 60'000LL;
    game.endMs = game.startMs + 40'000;
    game.hard = g % 3 == 0;
    game.colour = g % 4;
    for (int number = 1; number <= 15; ++number) {
      const record::Outcome outcome = random() % 10 == 0 ? record::Outcome::Miss : record::Outcome::Hit;
      game.rounds.push_back({number, outcome, reaction(random), 10, 10, 12, 12, 1536, 1000});
    }
    game.score = static_cast<long>(random() % 15000);
    store.Add(game);
  }
}

struct Record {
  Record() : store((qputenv("XDG_DATA_HOME", folder.path().toUtf8()), record::Store::DefaultPath())) { FillRecord(store); }
  QTemporaryDir folder;
  record::Store store;
};

Record& TheRecord() {
  static Record filled;
  return filled;
}

// The window, as soon as it is open, painted once and closed.
void PaintAndCloseOnceOpen() {
  QTimer::singleShot(0, [] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      window->grab();
      window->close();
    }
  });
}

void BM_OpenStatisticsWindow(benchmark::State& state) {
  record::Store& store = TheRecord().store;
  for (auto _ : state) {
    PaintAndCloseOnceOpen();
    record::ShowStatistics(store, nullptr);
  }
}

void BM_ReadStatisticsFacts(benchmark::State& state) {
  record::Store& store = TheRecord().store;
  for (auto _ : state) benchmark::DoNotOptimize(store.StatisticsFacts());
}

void BM_ComputeStatistics(benchmark::State& state) {
  const record::RecordFacts facts = TheRecord().store.StatisticsFacts();
  for (auto _ : state) benchmark::DoNotOptimize(record::ComputeStatistics(facts));
}

// The window of figures worked out already: built, shown, painted once and closed.
void BM_StatisticsWindowOnly(benchmark::State& state) {
  const record::Statistics figures = record::ComputeStatistics(TheRecord().store.StatisticsFacts());
  for (auto _ : state) {
    PaintAndCloseOnceOpen();
    record::ShowStatisticsWindow(figures, nullptr);
  }
}

// The whole record with every round, as the export reads it: the first time a store reads the
// file, and again from what it kept.
void BM_ReadAllGamesFirstTime(benchmark::State& state) {
  const std::string path = TheRecord().store.Path();
  for (auto _ : state) {
    state.PauseTiming();
    const record::Store fresh(path);
    state.ResumeTiming();
    benchmark::DoNotOptimize(fresh.Games());
  }
}

void BM_ReadAllGamesAgain(benchmark::State& state) {
  record::Store& store = TheRecord().store;
  store.Games();
  for (auto _ : state) benchmark::DoNotOptimize(store.Games());
}

BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStatisticsFacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsWindowOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllGamesFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllGamesAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display: the window is painted in memory
  QApplication qtApp(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
