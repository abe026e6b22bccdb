// Games driven through the session's events, with the whole order of its requests and of the
// drawing calls of its round screens.
#include "game/session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/core/recording_round.h"

namespace {

using game::GameSession;
using quickspy_test::Log;
using quickspy_test::RecordingHost;

class SessionTest : public ::testing::Test {
 protected:
  // A fixed client and seed make the layout and the dots the same in each run. Both must be in
  // place before the first round screen.
  SessionTest() {
    session.m_rcClient = {0, 0, 1024, 700};
    session.m_random.Seed(1);
  }

  void Click(std::int32_t x, std::int32_t y) { session.OnLeftClick(host, x, y); }
  // Clicks the centre of the dot that the latest round screen placed, so in a game it is a hit
  // unless the click guard is up.
  void Hit() { Click(session.m_nDotX, session.m_nDotY); }
  // A click inside the field, ten pixels beside the dot.
  void Miss() { Click(session.m_nDotX > 400 ? session.m_nDotX - 10 : session.m_nDotX + 10, session.m_nDotY); }
  // Hands the expiry straight to the session. No real time passes in these tests.
  void TimeOut() { session.OnTimer(host, game::kRoundTimer); }
  void Repaint() { session.OnRepaint(host, host.painter); }

  // Plays one outcome per letter: H hit, M miss, T time-out (its click guard then expires).
  void Play(const std::string& outcomes) {
    // After a time-out the guard's expiry must follow, or the next letter's click would be
    // ignored. In the last round no guard is started, and the extra expiry changes nothing.
    for (char outcome : outcomes) {
      if (outcome == 'H') Hit();
      if (outcome == 'M') Miss();
      if (outcome == 'T') {
        TimeOut();
        session.OnTimer(host, game::kClickGuardTimer);
      }
    }
  }

  // The difficulty is chosen before the End key, so it already holds for the first round screen.
  void StartGame(std::int32_t difficulty = game::Normal) {
    session.OnDifficultyCommand(difficulty);
    session.OnEndKey(host);
  }

  GameSession session;
  RecordingHost host{session};
};

// The outcomes need fifteen letters, one for each round of a full game, since the test expects the
// game to be over after them.
struct WholeGame {
  const char* outcomes;
  std::int32_t difficulty;
  std::int32_t finalScore;
};

const char* DifficultyName(std::int32_t difficulty) { return difficulty == game::Hard ? "Hard" : "Normal"; }

// Describes a case in GoogleTest's output by its letters and difficulty.
void PrintTo(const WholeGame& game, std::ostream* out) {
  *out << game.outcomes << ' ' << DifficultyName(game.difficulty);
}

class WholeGameTest : public SessionTest, public ::testing::WithParamInterface<WholeGame> {};

TEST_P(WholeGameTest, EndsAfterFifteenRoundsWithTheBankedScore) {
  const WholeGame& game = GetParam();
  StartGame(game.difficulty);
  Play(game.outcomes);
  EXPECT_EQ(session.m_nState, game::GameOver);
  // The round number stays at 15 when the game ends. The closing screen doesn't count as another
  // round.
  EXPECT_EQ(session.m_nRound, 15);
  EXPECT_EQ(session.m_nScore, game.finalScore);
  // The last run has been added to the score by now, so the streak must be 0 or its points would
  // be counted twice.
  EXPECT_EQ(session.m_nStreak, 0);
  EXPECT_EQ(session.m_nGamesPlayed, 1);
  EXPECT_EQ(session.m_aHistScore[0], game.finalScore);
  EXPECT_EQ(session.m_aHistDifficulty[0], game.difficulty);
  EXPECT_EQ(session.m_bRoundTimerSet, 0);
}

// A run of hits is worth more the longer it is, and a miss or time-out banks it. Six hits give 400
// and eight give 1100, so the first case ends with 1500. Hard pays six times as much: 9000. In the
// mixed case the runs of 1, 2, 3 and 3 hits give 10 + 30 + 60 + 60 = 160.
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
    // The running score includes the points of the run that is still open, so it rises before
    // anything is banked. The steps here are 10, 20, 30, 40 and 100.
    shown.push_back(session.RunningScore());
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{10, 30, 60, 100, 200}));
}

TEST_F(SessionTest, EndKeyPaintsRoundOneAndStartsItsTimerAfterThePaint) {
  session.OnEndKey(host);
  // The timer starts after the last drawing call, so the time spent on painting is not taken from
  // the round's 5000 milliseconds. No stop comes first, because no round timer is running yet.
  EXPECT_EQ(host.Take(), (Log{"paint 1", "fill client", "fill panel", "texture", "dot #0000ff", "round 1 score 0",
                              "start 1 5000"}));
  EXPECT_EQ(session.m_nState, game::Playing);
  EXPECT_EQ(session.m_bRoundTimerSet, 1);
}

TEST_F(SessionTest, EachOutcomeAsksForItsCueThenPaintsTheNextRoundAndRestartsItsTimer) {
  StartGame();
  host.Take();
  Hit();
  // After a click the old round timer is still running. It is stopped only once the new screen is
  // drawn, and then started again.
  EXPECT_EQ(host.Take(), (Log{"cue 101", "paint 1", "fill client", "fill panel", "texture", "dot #0000ff",
                              "round 2 score 10", "stop 1", "start 1 5000"}));
  Miss();
  // The miss banks the single hit, so the score shown stays at 10.
  EXPECT_EQ(host.Take(), (Log{"cue 102", "paint 1", "fill client", "fill panel", "texture", "dot #0000ff",
                              "round 3 score 10", "stop 1", "start 1 5000"}));
  TimeOut();
  // A time-out stops the round timer before painting and starts the click guard, timer 2, for 100
  // milliseconds. With the timer already stopped, only a start follows the screen.
  EXPECT_EQ(host.Take(), (Log{"cue 103", "stop 1", "start 2 100", "paint 1", "fill client", "fill panel",
                              "texture", "dot #0000ff", "round 4 score 10", "start 1 5000"}));
}

TEST_F(SessionTest, LastRoundEndsTheGameWithTheRecordBeforeTheList) {
  StartGame();
  // Fourteen hits leave the last round open with a run worth 11000.
  Play("HHHHHHHHHHHHHH");
  host.Take();
  Miss();
  // The paint advances by 0, so the screen keeps round 15. The finished game already heads the
  // list, which shows that it was recorded before the list was drawn.
  EXPECT_EQ(host.Take(), (Log{"cue 102", "paint 0", "fill client", "fill panel", "texture", "dot #0000ff",
                              "round 15 score 11000", "stop 1", "play again", "past scores", "row 11000 #0000ff",
                              "print notice"}));
}

TEST_F(SessionTest, PerfectGameCueFollowsTheLastHitCueAndPrecedesTheRecordAndTheList) {
  for (std::int32_t difficulty : {game::Normal, game::Hard}) {
    GameSession fresh;
    fresh.m_rcClient = session.m_rcClient;
    // Assigning a new session over the old one clears the history while the host's reference stays
    // valid. The client is copied over first, since a fresh session lacks it. The seed isn't
    // needed, as the log holds no dot positions.
    session = fresh;
    StartGame(difficulty);
    Play("HHHHHHHHHHHHHH");
    host.Take();
    Hit();
    const bool normal = difficulty == game::Normal;
    const std::string dot = normal ? "dot #0000ff" : "dot #6690ff";
    const std::string score = normal ? "15000" : "90000";
    // The perfect cue depends on the difficulty, 104 for Normal and 105 for Hard. It comes between
    // the play-again notice and the heading of the list, as part of recording the game.
    EXPECT_EQ(host.Take(), (Log{"cue 101", "paint 0", "fill client", "fill panel", "texture", dot,
                                "round 15 score " + score, "stop 1", "play again", normal ? "cue 104" : "cue 105",
                                "past scores", "row " + score + (normal ? " #0000ff" : " #6690ff"), "print notice"}))
        << DifficultyName(difficulty);
  }
}

TEST_F(SessionTest, ScoreOneShortOfPerfectPlaysNoPerfectCue) {
  StartGame(game::Hard);
  Play("HHHHHHHHHHHHHHM");
  // Nothing has been taken from the log since the start, so this looks through the requests of the
  // whole game.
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
  // No "start 2" appears: clicks are ignored once the game is over, so there is nothing for a
  // guard to hold back. The stop stands before the paint, as with the other time-outs.
  EXPECT_EQ(host.Take(), (Log{"cue 103", "stop 1", "paint 0", "fill client", "fill panel", "texture", "dot #0000ff",
                              "round 15 score 11000", "play again", "past scores", "row 11000 #0000ff",
                              "print notice"}));
  EXPECT_EQ(session.m_bClickGuard, 0);
}

TEST_F(SessionTest, ClickGuardIgnoresClicksUntilItExpires) {
  StartGame();
  TimeOut();
  host.Take();
  // This click is exactly on the new round's dot, so only the guard can be the reason that it has
  // no effect.
  Hit();
  EXPECT_TRUE(host.Take().empty());
  session.OnTimer(host, game::kClickGuardTimer);
  // The guard is stopped at its first expiry and so acts once for each time-out.
  EXPECT_EQ(host.Take(), (Log{"stop 2"}));
  Hit();
  EXPECT_EQ(host.Take().front(), "cue 101");
}

TEST_F(SessionTest, ClickGuardThatCannotStartLetsClicksThroughAtOnce) {
  host.failingTimers = {game::kClickGuardTimer};
  StartGame();
  TimeOut();
  // The flag must stay 0 when the timer fails. No expiry would come to clear it, and clicks would
  // be ignored from then on.
  EXPECT_EQ(session.m_bClickGuard, 0);
  host.Take();
  Hit();
  EXPECT_EQ(host.Take().front(), "cue 101");
}

TEST_F(SessionTest, RoundTimerThatCannotStartWarnsAfterTheScreenAndNeverTimesOut) {
  host.failingTimers = {game::kRoundTimer};
  session.OnEndKey(host);
  // The warning comes last, after the round screen is complete, and the game goes on without a
  // time limit.
  EXPECT_EQ(host.Take(), (Log{"paint 1", "fill client", "fill panel", "texture", "dot #0000ff", "round 1 score 0",
                              "start 1 fails", "warning No timer available | SDI:Quickspy"}));
  EXPECT_EQ(session.m_bRoundTimerSet, 0);
  // With the flag at 0 the session takes this expiry for a stale one, so there is no cue and round
  // 1 stays.
  TimeOut();
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nRound, 1);
}

TEST_F(SessionTest, ExpiriesOfStoppedOrUnknownTimersChangeNothing) {
  StartGame();
  Hit();
  Repaint();  // ends the game and stops the round timer
  host.Take();
  // A copy of the whole session, to compare with after the expiries.
  const GameSession before = session;
  // An expiry can still arrive after its timer was stopped. Here both game timers are stopped, and
  // 3 and 0 are the ids of no timer the session starts.
  for (std::int32_t id : {game::kRoundTimer, game::kClickGuardTimer, 3, 0}) session.OnTimer(host, id);
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nState, before.m_nState);
  EXPECT_EQ(session.m_nGamesPlayed, before.m_nGamesPlayed);
  EXPECT_EQ(session.m_nScore, before.m_nScore);
}

TEST_F(SessionTest, RepaintInWelcomePaintsTheWelcomeScreenOnThePaintsSurfaceAndResetsTheCounters) {
  session.m_nRound = 4;
  session.m_nStreak = 2;
  session.m_nScore = 70;
  Repaint();
  // The host's own welcome request would log "client surface" first. Its absence shows that the
  // session used the painter it was given with the repaint.
  EXPECT_EQ(host.Take(), (Log{"welcome"}));
  EXPECT_EQ(session.m_nRound + session.m_nStreak + session.m_nScore, 0);
}

TEST_F(SessionTest, RepaintDuringAGameEndsItWithTheScoreItShows) {
  StartGame();
  Play("HHHHHHMHHH");  // round 11 is on screen: 400 banked, a run of 3 worth 60
  host.Take();
  Repaint();
  // The timer is stopped before the screen is painted, so it can't expire in a game that is over.
  // The score shown, 400 + 60 = 460, is the one that gets recorded.
  EXPECT_EQ(host.Take(), (Log{"stop 1", "paint 0", "fill client", "fill panel", "texture", "dot #0000ff",
                              "round 11 score 460", "play again", "past scores", "row 460 #0000ff",
                              "print notice"}));
  EXPECT_EQ(session.m_nState, game::GameOver);
  EXPECT_EQ(session.m_nRound, 11);
  EXPECT_EQ(session.m_nScore, 460);
  EXPECT_EQ(session.m_nStreak, 0);
  // The flag must be back at 0 after the repaint, or it would still be in force for the next round
  // screen.
  EXPECT_EQ(session.m_bRepaintOnly, 0);

  // A change of difficulty after the end recolours the dot, but the row keeps the colour recorded
  // with its game. The second repaint has no timer to stop and adds no game.
  session.OnDifficultyCommand(game::Hard);
  Repaint();
  EXPECT_EQ(host.Take(), (Log{"paint 0", "fill client", "fill panel", "texture", "dot #6690ff", "round 11 score 460",
                              "play again", "past scores", "row 460 #0000ff", "print notice"}));
  EXPECT_EQ(session.m_nGamesPlayed, 1);
}

TEST_F(SessionTest, RepaintOfTheGameOverScreenPaintsItAgainAndRecordsNothing) {
  StartGame();
  Play("HHHHHHHHHHHHHHH");
  host.Take();
  Repaint();
  // The list still has one row. A repaint that recorded the game again would show 15000 twice.
  EXPECT_EQ(host.Take(), (Log{"paint 0", "fill client", "fill panel", "texture", "dot #0000ff",
                              "round 15 score 15000", "play again", "past scores", "row 15000 #0000ff",
                              "print notice"}));
  EXPECT_EQ(session.m_nGamesPlayed, 1);
  EXPECT_EQ(session.m_bRepaintOnly, 0);
}

TEST_F(SessionTest, EndKeyDoesNothingDuringAGameAndLeadsBackFromGameOver) {
  StartGame();
  Hit();
  host.Take();
  // If the key worked during a game, it would throw away the round on screen. The empty log and
  // the unchanged round number show that it doesn't.
  session.OnEndKey(host);
  EXPECT_TRUE(host.Take().empty());
  EXPECT_EQ(session.m_nRound, 2);

  Repaint();
  host.Take();
  session.OnEndKey(host);  // a held End key: the welcome screen, then with the repeat a new game
  // Here the host is asked to draw, so "client surface" comes first. This host only paints, so the
  // counters checked below were reset by the session itself.
  EXPECT_EQ(host.Take(), (Log{"client surface", "welcome"}));
  EXPECT_EQ(session.m_nState, game::Welcome);
  EXPECT_EQ(session.m_nRound + session.m_nStreak + session.m_nScore, 0);
  session.OnEndKey(host);
  EXPECT_EQ(host.Take(), (Log{"paint 1", "fill client", "fill panel", "texture", "dot #0000ff", "round 1 score 0",
                              "start 1 5000"}));
}

TEST_F(SessionTest, ClicksOutsideAGameAreIgnored) {
  Hit();
  StartGame();
  Play("MMMMMMMMMMMMMMM");
  host.Take();
  // The last dot's position is still stored after the game, so these clicks would count as a hit
  // and a miss if the state were not checked.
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
  // The game must start first: its round screen sets the field and places a dot, which the case's
  // own dot then replaces.
  StartGame();  // lays out the 819 x 700 field of the 1024 x 700 client
  session.m_nDotX = c.dot.x;
  session.m_nDotY = c.dot.y;
  host.Take();
  Click(c.click.x, c.click.y);
  const Log log = host.Take();
  if (c.cue == nullptr) {
    EXPECT_TRUE(log.empty()) << c.what;
    // An ignored click must not use up the round either.
    EXPECT_EQ(session.m_nRound, 1) << c.what;
  } else {
    // Stops here if nothing was logged, since front() needs an entry.
    ASSERT_FALSE(log.empty()) << c.what;
    EXPECT_EQ(log.front(), c.cue) << c.what;
  }
}

// A hit may be up to 3 pixels off on both axes: x = 103 hits a dot at 100, and 104 misses. A miss
// counts only inside the field, from 1 to 818 across and 1 to 699 down. The hit square is tested
// first, so with a dot at x = 3 a click on the border line at 0 still hits. When there is no dot,
// a click at {0, 0} must not count as a hit.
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

// With 43 games for 42 places, the first one drops out while the count of games goes on to 43.
// Place i then holds score 43 - i, so the last place, 41, holds score 2 with colour 2 mod 4 = 2.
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
  // The colour changes between the fourteenth hit and the final click. The record must hold 3, the
  // choice at the end, and not 1, under which the hits were made.
  session.OnColorCommand(3);
  Miss();
  EXPECT_EQ(session.m_aHistColor[0], 3);
  EXPECT_EQ(session.m_aHistDifficulty[0], game::Hard);
}

}  // namespace
