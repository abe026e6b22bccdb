// A console reporter that ends its table with the ratios of chosen benchmarks' times, one line for
// each set of arguments that both benchmarks of a ratio ran with.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The time of the benchmark named numerator over that of the one named denominator.
struct TimeRatio {
  std::string label;
  std::string numerator;
  std::string denominator;
};

// With repetitions, the median counts; it comes after the single runs and replaces them.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<TimeRatio> ratios) : m_ratios(std::move(ratios)) {}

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
    for (const TimeRatio& ratio : m_ratios) {
      for (const auto& [args, times] : m_times) {
        const auto numerator = times.find(ratio.numerator);
        const auto denominator = times.find(ratio.denominator);
        if (numerator == times.end() || denominator == times.end()) continue;
        GetOutputStream() << ratio.label << " at " << args << ": " << numerator->second / denominator->second
                          << '\n';
      }
    }
  }

 private:
  std::vector<TimeRatio> m_ratios;
  std::map<std::string, std::map<std::string, double>> m_times;  // arguments -> benchmark -> time
};
