// The statistics window's figures from small records: median and percentile by their definitions,
// bests with their dates, hit rate, reaction times by difficulty and colour, the fastest colour
// and its ties, the latest games' scores, the spread of reaction times, and an empty record.
#include "record/statistics.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using record::Outcome;

record::Round Hit(double ms) { return {1, Outcome::Hit, ms, 0, 0, 0, 0, 640, 480}; }
record::Round Miss(double ms) { return {1, Outcome::Miss, ms, 0, 0, 0, 0, 640, 480}; }
record::Round TimeOut() { return {1, Outcome::TimeOut, std::nullopt, 0, 0, 0, 0, 640, 480}; }

record::Game GameOf(std::int64_t endMs, bool hard, int colour, long score, std::initializer_list<record::Round> rounds,
                    bool perfect = false) {
  return {endMs, endMs - 60000, endMs, hard, colour, score, perfect, record::Ending::AllRounds, rounds};
}

// The values in any order.
TEST(StatisticsMedianTest, MiddleValueOrMeanOfTheTwoMiddleOnes) {
  struct Case {
    std::vector<double> values;
    double median;
  };
  for (Case c : {Case{{7}, 7}, Case{{9, 1, 2}, 2}, Case{{9, 4, 1, 2}, 3}, Case{{400, 300}, 350}, Case{{5, 5, 1, 5}, 5}}) {
    const std::size_t n = c.values.size();
    EXPECT_DOUBLE_EQ(record::Median(c.values), c.median) << n << " values";
  }
}

// Nearest rank: the value at rank ceil(p * n / 100), so that at least p % are at or below it.
// Of 10, 20 ... 100 (given in reverse): the 90th is the 9th value, 91 % already needs the 10th.
TEST(StatisticsPercentileTest, NearestRank) {
  std::vector<double> ten;
  for (int i = 10; i >= 1; --i) ten.push_back(i * 10.0);
  std::vector<double> eleven = ten;
  eleven.push_back(110);
  struct Case {
    std::vector<double> values;
    int percent;
    double value;
  };
  for (Case c : {Case{ten, 90, 90}, Case{ten, 91, 100}, Case{eleven, 90, 100}, Case{ten, 50, 50}, Case{ten, 100, 100},
                 Case{ten, 0, 10}, Case{{42}, 90, 42}}) {
    const std::size_t n = c.values.size();
    EXPECT_DOUBLE_EQ(record::Percentile(c.values, c.percent), c.value) << c.percent << "th of " << n << " values";
  }
}

TEST(StatisticsTest, EmptyRecordHasNoFigures) {
  const record::Statistics figures = record::ComputeStatistics(record::FactsOf({}));
  EXPECT_EQ(figures.gamesPlayed, 0);
  EXPECT_EQ(figures.perfectGames, 0);
  EXPECT_FALSE(figures.HitRate());
  EXPECT_FALSE(figures.best[0] || figures.best[1]);
  EXPECT_FALSE(figures.reactionByDifficulty[0] || figures.reactionByDifficulty[1]);
  EXPECT_TRUE(figures.reactionByColour.empty());
  EXPECT_TRUE(figures.fastestColours.empty());
  EXPECT_TRUE(figures.recentScores[0].empty() && figures.recentScores[1].empty());
  EXPECT_TRUE(figures.histogram.counts.empty());
}

// Games given out of order: counts, the first game to reach each difficulty's best and its end,
// the hit rate over every round, and only hits' reaction times, by difficulty.
TEST(StatisticsTest, CountsBestsHitRateAndReactionsByDifficulty) {
  const std::vector<record::Game> games = {
      GameOf(3000, false, 0, 600, {Hit(300), Miss(100), TimeOut()}),
      GameOf(1000, false, 1, 600, {Hit(200), Hit(400)}, true),
      GameOf(2000, true, 0, 3600, {Hit(250), Hit(350), Hit(150), Hit(1000)}),
      GameOf(4000, false, 2, 10, {Miss(50)}),
  };
  const record::Statistics figures = record::ComputeStatistics(record::FactsOf(games));
  EXPECT_EQ(figures.gamesPlayed, 4);
  EXPECT_EQ(figures.perfectGames, 1);
  ASSERT_TRUE(figures.best[0] && figures.best[1]);
  EXPECT_EQ(figures.best[0]->score, 600);
  EXPECT_EQ(figures.best[0]->whenMs, 1000);  // the tie goes to the game that reached it first
  EXPECT_EQ(figures.best[1]->score, 3600);
  EXPECT_EQ(figures.best[1]->whenMs, 2000);
  EXPECT_EQ(figures.rounds, 10);
  EXPECT_EQ(figures.hits, 7);
  EXPECT_DOUBLE_EQ(*figures.HitRate(), 0.7);
  ASSERT_TRUE(figures.reactionByDifficulty[0] && figures.reactionByDifficulty[1]);
  const record::ReactionFigures normal = *figures.reactionByDifficulty[0];
  EXPECT_EQ(normal.hits, 3);
  EXPECT_DOUBLE_EQ(normal.medianMs, 300);
  EXPECT_DOUBLE_EQ(normal.bestMs, 200);  // the miss of 100 ms and 50 ms is no hit
  EXPECT_DOUBLE_EQ(normal.p90Ms, 400);
  const record::ReactionFigures hard = *figures.reactionByDifficulty[1];
  EXPECT_EQ(hard.hits, 4);
  EXPECT_DOUBLE_EQ(hard.medianMs, 300);
  EXPECT_DOUBLE_EQ(hard.bestMs, 150);
  EXPECT_DOUBLE_EQ(hard.p90Ms, 1000);
}

// Colours in menu order with their own figures; the fastest by median, every colour of a tie.
TEST(StatisticsTest, ReactionByColourAndTheFastest) {
  struct Case {
    const char* name;
    std::vector<record::Game> games;
    std::vector<record::DotColour> fastest;
  };
  const Case cases[] = {
      {"one fastest",
       {GameOf(1, true, 3, 0, {Hit(500), Hit(700)}), GameOf(2, false, 1, 0, {Hit(200), Hit(900), Hit(250)}),
        GameOf(3, false, 0, 0, {Hit(260)})},
       {{false, 1}}},
      {"a tie names both, in menu order",
       {GameOf(1, true, 0, 0, {Hit(300)}), GameOf(2, false, 2, 0, {Hit(200), Hit(400)}),
        GameOf(3, false, 3, 0, {Hit(301)})},
       {{false, 2}, {true, 0}}},
      {"misses only: no colour", {GameOf(1, false, 0, 0, {Miss(100), TimeOut()})}, {}},
  };
  for (const Case& c : cases) {
    const record::Statistics figures = record::ComputeStatistics(record::FactsOf(c.games));
    EXPECT_EQ(figures.fastestColours, c.fastest) << c.name;
  }
  const record::Statistics figures = record::ComputeStatistics(record::FactsOf(cases[0].games));
  ASSERT_EQ(figures.reactionByColour.size(), 3u);
  EXPECT_EQ(figures.reactionByColour[0].first, (record::DotColour{false, 0}));
  EXPECT_EQ(figures.reactionByColour[1].first, (record::DotColour{false, 1}));
  EXPECT_DOUBLE_EQ(figures.reactionByColour[1].second.medianMs, 250);
  EXPECT_EQ(figures.reactionByColour[2].first, (record::DotColour{true, 3}));
  EXPECT_DOUBLE_EQ(figures.reactionByColour[2].second.medianMs, 600);
  EXPECT_DOUBLE_EQ(figures.reactionByColour[2].second.bestMs, 500);
}

// Of 205 games, the last 200 in their difficulty's series, numbered by their place in the record.
TEST(StatisticsTest, ScoresOfTheLatestGamesByDifficulty) {
  std::vector<record::Game> games;
  for (int i = 1; i <= 205; ++i) games.push_back(GameOf(i, i % 5 == 0, 0, i * 10, {}));
  const record::Statistics figures = record::ComputeStatistics(record::FactsOf(games));
  ASSERT_EQ(figures.recentScores[0].size() + figures.recentScores[1].size(), 200u);
  EXPECT_EQ(figures.recentScores[0].front().game, 6);
  EXPECT_EQ(figures.recentScores[0].front().score, 60);
  EXPECT_EQ(figures.recentScores[1].front().game, 10);
  EXPECT_EQ(figures.recentScores[1].back().game, 205);
  EXPECT_EQ(figures.recentScores[1].back().score, 2050);
  EXPECT_EQ(figures.recentScores[1].size(), 40u);
}

// Hits by 50 ms bins from 0, up to the bin of the slowest; a bin's upper edge belongs to the next.
TEST(StatisticsTest, DistributionOfHitReactionTimes) {
  const record::Statistics figures =
      record::ComputeStatistics(record::FactsOf({GameOf(1, false, 0, 0, {Hit(0.1), Hit(49.9), Hit(50), Hit(210.4), Miss(120)})}));
  EXPECT_DOUBLE_EQ(figures.histogram.binMs, 50);
  EXPECT_EQ(figures.histogram.counts, (std::vector<int>{2, 1, 0, 0, 1}));
}

}  // namespace
