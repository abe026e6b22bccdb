// The statistics window's figures, worked out in one pass over the record and a linear-time
// selection per figure.
#include "record/statistics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace record {

namespace {

// The k-th smallest value (from 0), found in linear time; the values are reordered.
double Smallest(std::vector<double>& values, std::size_t k) {
  // Afterwards nothing before place k is larger than values[k] and nothing after it is smaller,
  // which Median relies on. k must be below the size.
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(k));
  return values[k];
}

ReactionFigures FiguresOf(std::vector<double>& times) {
  // The minimum of an empty range is undefined, so times must hold at least one value.
  const double best = std::ranges::min(times);
  const double p90 = Percentile(times, 90);
  return {static_cast<int>(times.size()), Median(times), best, p90};
}

ReactionHistogram HistogramOf(const std::vector<RecordFacts::Hit>& hits) {
  ReactionHistogram histogram{kHistogramBinMs, {}};
  for (const RecordFacts::Hit& hit : hits) {
    // A time on a boundary goes to the upper bin: 49.9 gives 0 and 50 gives 1. A negative one is
    // counted in bin 0, as a negative double must not be cast to an unsigned type.
    const auto bin = static_cast<std::size_t>(std::max(0.0, std::floor(hit.reactionMs / kHistogramBinMs)));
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

double Median(std::vector<double>& values) {
  const std::size_t n = values.size();
  // For 4, 1, 3, 2 this takes index 2, the value 3; the largest of the two before it is 2, and the
  // median is 2.5.
  const double upper = Smallest(values, n / 2);
  if (n % 2 == 1) return upper;
  // After the partition, the lower middle value is the largest of those before the upper one.
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n / 2));
  return (lower + upper) / 2;
}

double Percentile(std::vector<double>& values, int percent) {
  // Adding 99 rounds the whole-number division up: 90 percent of 11 values gives (990 + 99) / 100
  // = 10, so index 9.
  const std::size_t rank = (static_cast<std::size_t>(percent) * values.size() + 99) / 100;
  return Smallest(values, rank == 0 ? 0 : rank - 1);
}

RecordFacts FactsOf(const std::vector<Game>& games) {
  RecordFacts facts;
  for (const Game& game : games) {
    for (const Round& round : game.rounds) {
      ++facts.rounds;
      if (round.outcome != Outcome::Hit) continue;
      ++facts.hitRounds;
      // The game is appended only after this loop, so the current size is the place it will take.
      if (round.reactionMs) facts.hits.push_back({facts.games.size(), *round.reactionMs});
    }
    facts.games.push_back(game);
    facts.games.back().rounds.clear();
  }
  return facts;
}

Statistics ComputeStatistics(const RecordFacts& facts) {
  const std::vector<Game>& games = facts.games;
  Statistics figures;
  figures.rounds = facts.rounds;
  figures.hits = facts.hitRounds;
  std::vector<std::size_t> order(games.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Places are sorted, not the games, because each hit refers to its game by its place in
  // facts.games.
  std::ranges::stable_sort(order, [&games](std::size_t a, std::size_t b) {
    return std::pair(games[a].endMs, games[a].id) < std::pair(games[b].endMs, games[b].id);
  });
  // The test keeps the unsigned subtraction from wrapping. With 250 games this is 50, so games 51
  // to 250 are kept.
  const std::size_t firstRecent = order.size() > kRecentGames ? order.size() - kRecentGames : 0;
  for (std::size_t place = 0; place < order.size(); ++place) {
    const Game& game = games[order[place]];
    const int difficulty = game.hard ? 1 : 0;
    ++figures.gamesPlayed;
    if (game.perfect) ++figures.perfectGames;
    std::optional<PersonalBest>& best = figures.best[difficulty];
    // Only a strictly higher score replaces the best, so a later tie leaves the earlier date.
    if (!best || game.score > best->score) best = PersonalBest{game.score, game.endMs};
    // The number counts games of both difficulties, so each series can have gaps.
    if (place >= firstRecent) figures.recentScores[difficulty].push_back({static_cast<int>(place) + 1, game.score});
  }

  std::vector<double> byDifficulty[2];
  // The map's key order, false before true and then by colour, gives reactionByColour its menu
  // order.
  std::map<DotColour, std::vector<double>> byColour;
  for (const RecordFacts::Hit& hit : facts.hits) {
    const Game& game = games[hit.game];
    byDifficulty[game.hard ? 1 : 0].push_back(hit.reactionMs);
    byColour[{game.hard, game.colour}].push_back(hit.reactionMs);
  }
  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    if (!byDifficulty[difficulty].empty()) figures.reactionByDifficulty[difficulty] = FiguresOf(byDifficulty[difficulty]);
  }
  for (auto& [colour, times] : byColour) figures.reactionByColour.emplace_back(colour, FiguresOf(times));
  if (!figures.reactionByColour.empty()) {
    const double lowest = std::ranges::min(figures.reactionByColour, {}, [](const auto& entry) {
                            return entry.second.medianMs;
                          }).second.medianMs;
    for (const auto& [colour, colourFigures] : figures.reactionByColour) {
      // Exact equality works because lowest is a copy of one of these medians, so at least one
      // colour matches.
      if (colourFigures.medianMs == lowest) figures.fastestColours.push_back(colour);
    }
  }
  figures.histogram = HistogramOf(facts.hits);
  return figures;
}

}  // namespace record
