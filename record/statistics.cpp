// The statistics window's figures, worked out in one pass over the record and a sort per group.
#include "record/statistics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace record {

namespace {

ReactionFigures FiguresOf(std::vector<double>& times) {
  std::ranges::sort(times);
  return {static_cast<int>(times.size()), Median(times), times.front(), Percentile(times, 90)};
}

ReactionHistogram HistogramOf(const std::vector<double>& times) {
  ReactionHistogram histogram{kHistogramBinMs, {}};
  for (const double ms : times) {
    const auto bin = static_cast<std::size_t>(std::max(0.0, std::floor(ms / kHistogramBinMs)));
    if (histogram.counts.size() <= bin) histogram.counts.resize(bin + 1, 0);
    ++histogram.counts[bin];
  }
  return histogram;
}

}  // namespace

std::optional<double> Statistics::HitRate() const {
  if (rounds == 0) return std::nullopt;
  return static_cast<double>(hits) / rounds;
}

double Median(const std::vector<double>& sorted) {
  const std::size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Percentile(const std::vector<double>& sorted, int percent) {
  const std::size_t n = sorted.size();
  const std::size_t rank = (static_cast<std::size_t>(percent) * n + 99) / 100;
  return sorted[rank == 0 ? 0 : rank - 1];
}

Statistics ComputeStatistics(const std::vector<Game>& games) {
  Statistics figures;
  std::vector<std::size_t> order(games.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, [&games](std::size_t a, std::size_t b) {
    return std::pair(games[a].endMs, games[a].id) < std::pair(games[b].endMs, games[b].id);
  });

  std::vector<double> byDifficulty[2];
  std::map<DotColour, std::vector<double>> byColour;
  std::vector<double> allHits;
  const std::size_t firstRecent = order.size() > kRecentGames ? order.size() - kRecentGames : 0;
  for (std::size_t place = 0; place < order.size(); ++place) {
    const Game& game = games[order[place]];
    const int difficulty = game.hard ? 1 : 0;
    ++figures.gamesPlayed;
    if (game.perfect) ++figures.perfectGames;
    std::optional<PersonalBest>& best = figures.best[difficulty];
    if (!best || game.score > best->score) best = PersonalBest{game.score, game.endMs};
    if (place >= firstRecent) figures.recentScores[difficulty].push_back({static_cast<int>(place) + 1, game.score});
    for (const Round& round : game.rounds) {
      ++figures.rounds;
      if (round.outcome != Outcome::Hit) continue;
      ++figures.hits;
      if (!round.reactionMs) continue;
      byDifficulty[difficulty].push_back(*round.reactionMs);
      byColour[{game.hard, game.colour}].push_back(*round.reactionMs);
      allHits.push_back(*round.reactionMs);
    }
  }

  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    if (!byDifficulty[difficulty].empty()) figures.reactionByDifficulty[difficulty] = FiguresOf(byDifficulty[difficulty]);
  }
  for (auto& [colour, times] : byColour) {
    figures.reactionByColour.emplace_back(colour, FiguresOf(times));
  }
  if (!figures.reactionByColour.empty()) {
    const double lowest = std::ranges::min(figures.reactionByColour, {}, [](const auto& entry) {
                            return entry.second.medianMs;
                          }).second.medianMs;
    for (const auto& [colour, colourFigures] : figures.reactionByColour) {
      if (colourFigures.medianMs == lowest) figures.fastestColours.push_back(colour);
    }
  }
  figures.histogram = HistogramOf(allHits);
  return figures;
}

}  // namespace record
