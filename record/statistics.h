// The figures of the statistics window, worked out from the player's record on the standard
// library alone: games, bests, hit rate, reaction times by difficulty and dot colour, the scores
// of the latest games and the spread of reaction times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "record/games.h"

namespace record {

// A dot colour as the player chose it: the difficulty whose menu holds it and its place there.
struct DotColour {
  bool hard;
  int colour;
  friend auto operator<=>(const DotColour&, const DotColour&) = default;
};

// Reaction times of hits, in milliseconds.
struct ReactionFigures {
  int hits;
  double medianMs;
  double bestMs;
  double p90Ms;  // the 90th percentile by nearest rank (Percentile)
};

struct PersonalBest {
  long score;
  std::int64_t whenMs;  // the end of the game that first reached it
};

struct ScorePoint {
  int game;  // its number in the record, the first game 1
  long score;
};

// Hits counted by reaction time: counts[i] holds those from i * binMs up to (i + 1) * binMs.
struct ReactionHistogram {
  double binMs;
  std::vector<int> counts;
};

inline constexpr int kRecentGames = 200;
inline constexpr double kHistogramBinMs = 50;

struct Statistics {
  int gamesPlayed = 0;
  int perfectGames = 0;
  int rounds = 0;
  int hits = 0;
  std::optional<PersonalBest> best[2];                     // Normal, Hard
  std::optional<ReactionFigures> reactionByDifficulty[2];  // Normal, Hard
  // Every colour the player has hit a dot of, in menu order (Normal's four, then Hard's).
  std::vector<std::pair<DotColour, ReactionFigures>> reactionByColour;
  // The colours of the lowest median reaction, all of them when medians tie; none without hits.
  std::vector<DotColour> fastestColours;
  // The scores of the last kRecentGames games, oldest first, each in its difficulty's series.
  std::vector<ScorePoint> recentScores[2];
  ReactionHistogram histogram{kHistogramBinMs, {}};

  // Hits among all rounds played; none before the first round.
  std::optional<double> HitRate() const;
};

// What the figures are worked out from, as the store reads it lean: the games without their
// rounds, the reaction time of every hit that has one with its game's place, and the counts.
struct RecordFacts {
  struct Hit {
    std::size_t game;  // its place in games
    double reactionMs;
  };
  std::vector<Game> games;  // their rounds left empty
  std::vector<Hit> hits;
  int rounds = 0;
  int hitRounds = 0;  // hits, those without a reaction time too
};

// The facts of games held whole in memory.
RecordFacts FactsOf(const std::vector<Game>& games);

// The figures of the games, in whatever order they come: their order in the record is that of
// their ends (then of their ids).
Statistics ComputeStatistics(const RecordFacts& facts);

// The middle value, the mean of the two middle ones for an even count; the values must not be
// empty, and come back reordered.
double Median(std::vector<double>& values);
// The nearest-rank percentile: the smallest value that at least percent of the values are at or
// below, the value of rank ceil(percent * n / 100) in ascending order, the least for percent 0;
// the values must not be empty, and come back reordered.
double Percentile(std::vector<double>& values, int percent);

}  // namespace record
