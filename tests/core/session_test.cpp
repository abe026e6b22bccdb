// Games driven through the session's events, with the order of its requests.
#include "game/session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/field.h"

#include "tests/core/recording_host.h"

namespace {

using game::GameSession;
using quickspy_test::RecordingHost;
using Log = std::vector<std::string>;

class SessionTest : public ::testing::Test {
 protected:
  void Click(std::int32_t x, std::int32_t y) { session.OnLeftClick(host, x, y, host.field, host.dot); }
  void Hit() { Click(host.dot.x, host.dot.y); }
  void Miss() { Click(host.dot.x + 10, host.dot.y); }
  void TimeOut() { session.OnTimer(host, game::kRoundTimer); }

  // Plays one outcome per letter: H hit, M miss, T time-out (its click guard then expires).
  void Play(const std::string& outcomes) {
    for (char outcome : outcomes) {
      if (outcome == 'H') Hit();
      if (outcome == 'M') Miss();
      if (outcome == 'T') {
        TimeOut();
        session.OnTimer(host, game::kClickGuardTimer);
      }
    }
  }

  void StartGame(std::int32_t difficulty = game::Normal) {
    session.OnDifficultyCommand(difficulty);
    session.OnEndKey(host);
  }

  GameSession session;
  RecordingHost host{session};
};

struct WholeGame {
  const char* outcomes;
  std::int32_t difficulty;
  std::int32_t finalScore;
};

const char* DifficultyName(std::int32_t difficulty) { return difficulty == game::Hard ? "Hard" : "Normal"; }

void PrintTo(const WholeGame& game, std::ostream* out) {
  *out << game.outcomes << ' ' << DifficultyName(game.difficulty);
}

class WholeGameTest : public SessionTest, public ::testing::WithParamInterface<WholeGame> {};

TEST_P(WholeGameTest, EndsAfterFifteenRoundsWithTheBankedScore) {
  const WholeGame& game = GetParam();
  StartGame(game.difficulty);
  Play(game.outcomes);
  EXPECT_EQ(session.m_nState, game::GameOver);
  EXPECT_EQ(session.m_nRound, 15);
  EXPECT_EQ(session.m_nScore, game.finalScore);
  EXPECT_EQ(session.m_nStreak, 0);
  EXPECT_EQ(session.m_nGamesPlayed, 1);
  EXPECT_EQ(session.m_aHistScore[0], game.finalScore);
  EXPECT_EQ(session.m_aHistDifficulty[0], game.difficulty);
  EXPECT_EQ(session.m_bRoundTimerSet, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest,
                         ::testing::Values(WholeGame{"HHHHHHMHHHHHHHH", game::Normal, 1500},
                                           WholeGame{"HHHHHHMHHHHHHHH", game::Hard, 9000},
                                           WholeGame{"HHHHHHHHHHHHHHH", game::Normal, 15000},
                                           WholeGame{"HHHHHHHHHHHHHHH", game::Hard, 90000},
                                           WholeGame{"HHHHHHHHHHHHHHM", game::Normal, 11000},
                                           WholeGame{"HHHHHHHHHHHHHHT", game::Normal, 11000},
                                           WholeGame{"MHTHHMTTHHHMHHH", game::Normal, 10 + 30 + 60 + 60},
                                           WholeGame{"MMMMMMMMMMMMMMM", game::Hard, 0}));

TEST_F(SessionTest, RunningScoreRisesWithEveryHit) {
  StartGame();
  std::vector<std::int32_t> shown;
  for (int round = 0; round < 5; ++round) {
    Hit();
    shown.push_back(session.RunningScore());
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{10, 30, 60, 100, 200}));
}

TEST_F(SessionTest, EndKeyStartsRoundOneAndItsTimerAfterThePaint) {
  session.OnEndKey(host);
  EXPECT_EQ(host.Take(), (Log{"paint 1", "round 1 score 0", "start 1 5000"}));
  EXPECT_EQ(session.m_nState, game::Playing);
  EXPECT_EQ(session.m_bRoundTimerSet, 1);
}

TEST_F(SessionTest, EachOutcomeAsksForItsCueThenTheNextRound) {
  StartGame();
  host.Take();
  Hit();
  EXPECT_EQ(host.Take(), (Log{"cue 101", "paint 1", "round 2 score 10", "stop 1", "start 1 5000"}));
  Miss();
  EXPECT_EQ(host.Take(), (Log{"cue 102", "paint 1", "round 3 score 10", "stop 1", "start 1 5000"}));
  TimeOut();
  EXPECT_EQ(host.Take(), (Log{"cue 103", "stop 1", "start 2 100", "paint 1", "round 4 score 10",
                              "start 1 5000"}));
}

TEST_F(SessionTest, PerfectGameCueFollowsTheLastHitAndPrecedesTheRecord) {
  for (std::int32_t difficulty : {game::Normal, game::Hard}) {
    GameSession fresh;
    session = fresh;
    StartGame(difficulty);
    Play("HHHHHHHHHHHHHH");
    host.Take();
    Hit();
    const std::string score = difficulty == game::Normal ? "15000" : "90000";
    const std::string cue = difficulty == game::Normal ? "cue 104" : "cue 105";
    EXPECT_EQ(host.Take(), (Log{"cue 101", "paint 0", "round 15 score " + score, "stop 1",
                                "play again", cue, "past scores " + score}));
  }
}

TEST_F(SessionTest, ScoreOneShortOfPerfectPlaysNoPerfectCue) {
  StartGame(game::Hard);
  Play("HHHHHHHHHHHHHHM");
  for (const std::string& entry : host.Take()) {
    EXPECT_NE(entry, "cue 104");
    EXPECT_NE(entry, "cue 105");
  }
}

TEST_F(SessionTest, TimeOutInTheLastRoundStartsNoClickGuard) {
  StartGame();
  Play("HHHHHHHHHHHHHH");
  host.Take();
  TimeOut();
  EXPECT_EQ(host.Take(), (Log{"cue 103", "stop 1", "paint 0", "round 15 score 11000", "play again",
                              "past scores 11000"}));
  EXPECT_EQ(session.m_bClickGuard, 0);
}

TEST_F(SessionTest, ClickGuardIgnoresClicksUntilItExpires) {
  StartGame();
  TimeOut();
  host.Take();
  Hit();
  EXPECT_TRUE(host.Take().empty());
  session.OnTimer(host, game::kClickGuardTimer);
  EXPECT_EQ(host.Take(), (Log{"stop 2"}));
  Hit();
  EXPECT_EQ(host.Take().front(), "cue 101");
}

TEST_F(SessionTest, ClickGuardThatCannotStartLetsClicksThroughAtOnce) {
  host.failingTimers = {game::kClickGuardTimer};
  StartGame();
  TimeOut();
  EXPECT_EQ(session.m_bClickGuard, 0);
  host.Take();
  Hit();
  EXPECT_EQ(host.Take().front(), "cue 101");
}

TEST_F(SessionTest, RoundTimerThatCannotStartWarnsAfterTheScreenAndNeverTimesOut) {
  host.failingTimers = {game::kRoundTimer};
  session.OnEndKey(host);
  EXPECT_EQ(host.Take(), (Log{"paint 1", "round 1 score 0", "start 1 fails",
                              "warning No timer available | SDI:Quickspy"}));
  EXPECT_EQ(session.m_bRoundTimerSet, 0);
  TimeOut();
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nRound, 1);
}

TEST_F(SessionTest, ExpiriesOfStoppedOrUnknownTimersChangeNothing) {
  StartGame();
  Hit();
  session.OnRepaint(host);  // ends the game and stops the round timer
  host.Take();
  const GameSession before = session;
  for (std::int32_t id : {game::kRoundTimer, game::kClickGuardTimer, 3, 0}) session.OnTimer(host, id);
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nState, before.m_nState);
  EXPECT_EQ(session.m_nGamesPlayed, before.m_nGamesPlayed);
  EXPECT_EQ(session.m_nScore, before.m_nScore);
}

TEST_F(SessionTest, RepaintDuringAGameEndsItWithTheScoreItShows) {
  StartGame();
  Play("HHHHHHMHHH");  // round 11 is on screen: 400 banked, a run of 3 worth 60
  host.Take();
  session.OnRepaint(host);
  EXPECT_EQ(host.Take(), (Log{"stop 1", "paint 0", "round 11 score 460", "play again",
                              "past scores 460"}));
  EXPECT_EQ(session.m_nState, game::GameOver);
  EXPECT_EQ(session.m_nRound, 11);
  EXPECT_EQ(session.m_nScore, 460);
  EXPECT_EQ(session.m_nStreak, 0);
  EXPECT_EQ(session.m_bRepaintOnly, 0);

  session.OnDifficultyCommand(game::Hard);
  session.OnRepaint(host);
  EXPECT_EQ(host.Take(), (Log{"paint 0", "round 11 score 460", "play again", "past scores 460"}));
  EXPECT_EQ(session.m_nGamesPlayed, 1);
}

TEST_F(SessionTest, RepaintOutsideAGamePaintsAgainAndRecordsNothing) {
  session.OnRepaint(host);
  EXPECT_EQ(host.Take(), (Log{"welcome"}));

  StartGame();
  Play("HHHHHHHHHHHHHHM");
  host.Take();
  session.OnRepaint(host);
  EXPECT_EQ(host.Take(), (Log{"paint 0", "round 15 score 11000", "play again", "past scores 11000"}));
  EXPECT_EQ(session.m_bRepaintOnly, 0);
}

TEST_F(SessionTest, EndKeyDoesNothingDuringAGameAndLeadsBackFromGameOver) {
  StartGame();
  Hit();
  host.Take();
  session.OnEndKey(host);
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nRound, 2);

  session.OnRepaint(host);
  host.Take();
  session.OnEndKey(host);  // a held End key: the welcome screen, then with the repeat a new game
  EXPECT_EQ(host.Take(), (Log{"welcome"}));
  EXPECT_EQ(session.m_nState, game::Welcome);
  EXPECT_EQ(session.m_nRound + session.m_nStreak + session.m_nScore, 0);
  session.OnEndKey(host);
  EXPECT_EQ(host.Take(), (Log{"paint 1", "round 1 score 0", "start 1 5000"}));
}

TEST_F(SessionTest, ClicksOutsideAGameAreIgnored) {
  Hit();
  StartGame();
  Play("MMMMMMMMMMMMMMM");
  host.Take();
  Hit();
  Miss();
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nGamesPlayed, 1);
}

struct ClickCase {
  const char* what;
  game::Point dot;
  game::Point click;
  const char* cue;  // nullptr: ignored
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.what; }

class ClickTest : public SessionTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, JudgesTheHitSquareFirstThenTheFieldInterior) {
  const ClickCase& c = GetParam();
  host.nextDot = c.dot;
  StartGame();
  host.Take();
  Click(c.click.x, c.click.y);
  const Log log = host.Take();
  if (c.cue == nullptr) {
    EXPECT_TRUE(log.empty()) << c.what;
    EXPECT_EQ(session.m_nRound, 1) << c.what;
  } else {
    ASSERT_FALSE(log.empty()) << c.what;
    EXPECT_EQ(log.front(), c.cue) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(ClickCase{"3 away on both axes", {100, 100}, {103, 97}, "cue 101"},
                      ClickCase{"3 away up left", {100, 100}, {97, 97}, "cue 101"},
                      ClickCase{"4 right", {100, 100}, {104, 100}, "cue 102"},
                      ClickCase{"4 left", {100, 100}, {96, 100}, "cue 102"},
                      ClickCase{"4 down", {100, 100}, {100, 104}, "cue 102"},
                      ClickCase{"4 up", {100, 100}, {100, 96}, "cue 102"},
                      ClickCase{"last field pixel", {100, 100}, {818, 699}, "cue 102"},
                      ClickCase{"left border line", {100, 100}, {0, 50}, nullptr},
                      ClickCase{"top border line", {100, 100}, {50, 0}, nullptr},
                      ClickCase{"x equal to the field's right", {100, 100}, {819, 50}, nullptr},
                      ClickCase{"side panel", {100, 100}, {900, 300}, nullptr},
                      ClickCase{"hit on the left border", {3, 50}, {0, 50}, "cue 101"},
                      ClickCase{"hit on the corner", {3, 3}, {0, 0}, "cue 101"},
                      ClickCase{"no dot on a tiny field", game::kNoDot, {0, 0}, nullptr}));

TEST_F(SessionTest, HistoryKeepsFortyTwoGamesNewestFirstAndCountsOn) {
  for (std::int32_t score = 1; score <= 43; ++score) {
    session.OnColorCommand(score % 4);
    session.RecordGame(score);
  }
  EXPECT_EQ(session.m_nGamesPlayed, 43);
  EXPECT_EQ(session.HistoryCount(), 42);
  EXPECT_EQ(session.m_aHistScore[0], 43);
  EXPECT_EQ(session.m_aHistColor[0], 43 % 4);
  EXPECT_EQ(session.m_aHistScore[41], 2);
  EXPECT_EQ(session.m_aHistColor[41], 2);
}

TEST_F(SessionTest, RecordsTheColourInForceWhenTheGameEnds) {
  StartGame(game::Hard);
  session.OnColorCommand(1);
  Play("HHHHHHHHHHHHHH");
  session.OnColorCommand(3);
  Miss();
  EXPECT_EQ(session.m_aHistColor[0], 3);
  EXPECT_EQ(session.m_aHistDifficulty[0], game::Hard);
}

struct Availability {
  std::int32_t state;
  std::int32_t difficulty;
  std::int32_t color;
  std::set<std::int32_t> enabled;
};

void PrintTo(const Availability& a, std::ostream* out) {
  static const char* const kStates[] = {"Welcome", "Playing", "GameOver"};
  *out << kStates[a.state] << ' ' << DifficultyName(a.difficulty) << " colour " << a.color;
}

class AvailabilityTest : public ::testing::TestWithParam<Availability> {};

TEST_P(AvailabilityTest, EnablesExactlyTheCommandsOfTheStateAndChoice) {
  const Availability& a = GetParam();
  GameSession session;
  session.m_nState = a.state;
  session.m_nDifficulty = a.difficulty;
  session.m_nDotColor = a.color;
  for (std::int32_t id : {32771, 32772, 32773, 32774, 32775, 32776, 32777, 32778, 32779, 32780, 57607,
                          57609}) {
    EXPECT_EQ(session.IsCommandEnabled(id), a.enabled.contains(id)) << "command " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AvailabilityTest,
    ::testing::Values(Availability{game::Welcome, game::Normal, 0, {32772, 32773, 32774, 32776}},
                      Availability{game::Welcome, game::Hard, 2, {32777, 32778, 32780, 32775}},
                      Availability{game::Playing, game::Normal, 1, {32771, 32773, 32774}},
                      Availability{game::Playing, game::Hard, 3, {32777, 32778, 32779}},
                      Availability{game::GameOver, game::Normal, 3,
                                   {32771, 32772, 32773, 32776, 57607, 57609}},
                      Availability{game::GameOver, game::Hard, 0,
                                   {32778, 32779, 32780, 32775, 57607, 57609}}));

}  // namespace
