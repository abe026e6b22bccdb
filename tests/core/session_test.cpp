// Games driven through the session's events, with the whole plan each event answers.
#include "game/session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/core/plan_text.h"

namespace {

using game::GameSession;
using quickspy_test::Lines;
using quickspy_test::PlanLines;

constexpr game::Rect kClient{0, 0, 1024, 700};  // a field of 819 x 700

// A session on the welcome screen of a 1024 x 700 client, played by letters.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    // A fixed seed makes each run draw the same dots. The repaint gives the session its client
    // size before any event, so the first End can lay out a field.
    session.Seed(1);
    session.OnRepaint(kClient);
  }

  game::Plan Click(std::int32_t x, std::int32_t y) { return session.OnLeftClick(x, y); }
  game::Point Dot() const { return session.LastRound().dot.centre; }
  // Reads the dot afresh on each call, because a judged click that opens another round replaces
  // it. Successive calls therefore follow the dot from round to round.
  game::Plan Hit() { return Click(Dot().x, Dot().y); }
  // A click inside the field, ten pixels beside the dot.
  game::Plan Miss() { return Click(Dot().x > 400 ? Dot().x - 10 : Dot().x + 10, Dot().y); }

  // Plays one event per letter: E End, H hit, M miss, t time-out, T time-out and its click
  // guard's expiry, R repaint. Answers the plan of the last.
  game::Plan Play(const std::string& events) {
    // Stays a default plan if the string is empty or ends up matching no letter; a letter not
    // listed below is skipped without an error.
    game::Plan plan;
    for (char event : events) {
      if (event == 'E') plan = session.OnEndKey();
      if (event == 'H') plan = Hit();
      // Ten pixels is well beyond the hit square's reach of three. The switch at 400 keeps the
      // click inside the field: a dot at 401 is clicked at 391, a dot at 400 at 410.
      if (event == 'M') plan = Miss();
      if (event == 't' || event == 'T') plan = session.OnTimer(game::kRoundTimer);
      // The guard's own plan is dropped, so T answers the time-out's plan just as t does. Without
      // this expiry the next H or M would be ignored, as the case with the running click guard
      // shows.
      if (event == 'T') session.OnTimer(game::kClickGuardTimer);
      if (event == 'R') plan = session.OnRepaint(kClient);
    }
    return plan;
  }

  GameSession session;
};

// One event after a game played so far, and its whole plan.
struct PlanCase {
  const char* what;
  std::int32_t difficulty;
  const char* before;  // as Play spells it
  // The word "guard" is also understood and stands for the click guard's expiry.
  const char* event;   // a letter of Play, or "no timer N", "colour N", "difficulty N"
  // Compared as a whole; {} means that the event must answer nothing.
  Lines plan;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlanCase. It makes a failure show the case's description instead of its raw bytes.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.what; }

class PlanTest : public SessionTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanTest, AnswersTheStepsOfTheRulesInTheirOrder) {
  const PlanCase& c = GetParam();
  // Sent on the welcome screen, before the game starts, so every round of the game is scored and
  // coloured by the case's difficulty.
  session.OnDifficultyCommand(c.difficulty);
  Play(c.before);
  const std::string event = c.event;
  game::Plan plan;
  if (event.starts_with("no timer ")) {
    // The number starts after the prefix, whose length, space included, is the offset: 9 here, 7
    // for "colour " and 11 for "difficulty ". Changing a prefix means changing its offset;
    // std::stoi throws if no number follows.
    plan = session.OnTimerNotStarted(std::stoi(event.substr(9)));
  } else if (event.starts_with("colour ")) {
    plan = session.OnColorCommand(std::stoi(event.substr(7)));
  } else if (event.starts_with("difficulty ")) {
    plan = session.OnDifficultyCommand(std::stoi(event.substr(11)));
  } else if (event == "guard") {
    // Needs its own branch: Play knows none of the letters in "guard" and would answer an empty
    // plan without sending the event.
    plan = session.OnTimer(game::kClickGuardTimer);
  } else {
    plan = Play(event);
  }
  // Comparing the full list makes an extra, missing or reordered step fail, not just a wrong one.
  EXPECT_EQ(PlanLines(plan), c.plan);
}

// End and fourteen hits, which leaves the game in round 15, the last. The cases hold its c_str()
// pointer, so it must be an object that outlives them and is not modified.
const std::string k14Hits = "EHHHHHHHHHHHHHH";

// A round's score includes the streak still running: the second hit makes 10 + 20 = 30, and Hard
// multiplies by six, hence 180. A miss keeps what the streak earned, so "miss" still shows 10. The
// repaint that ends a game banks the streak too: six hits give 400, the miss ends that streak,
// three more hits give 60, together 460 in round 11.
INSTANTIATE_TEST_SUITE_P(
    Events, PlanTest,
    ::testing::Values(
        PlanCase{"End on the welcome screen", game::Normal, "", "E", {"round 1 score 0 dot #0000ff", "start 1 5000"}},
        PlanCase{"hit", game::Normal, "E", "H",
                 {"cue 101", "stop 1", "round 2 score 10 dot #0000ff", "start 1 5000"}},
        PlanCase{"miss", game::Normal, "EH", "M",
                 {"cue 102", "stop 1", "round 3 score 10 dot #0000ff", "start 1 5000"}},
        PlanCase{"time-out", game::Normal, "EHM", "t",
                 {"cue 103", "stop 1", "start 2 100", "round 4 score 10 dot #0000ff", "start 1 5000"}},
        PlanCase{"click guard's expiry", game::Normal, "Et", "guard", {"stop 2"}},
        PlanCase{"hit in Hard", game::Hard, "EH", "H",
                 {"cue 101", "stop 1", "round 3 score 180 dot #6690ff", "start 1 5000"}},
        PlanCase{"miss in the last round", game::Normal, k14Hits.c_str(), "M",
                 {"cue 102", "stop 1", "game over round 15 score 11000 dot #0000ff rows 11000 #0000ff"}},
        PlanCase{"time-out in the last round: no click guard", game::Normal, k14Hits.c_str(), "t",
                 {"cue 103", "stop 1", "game over round 15 score 11000 dot #0000ff rows 11000 #0000ff"}},
        PlanCase{"perfect game, Normal", game::Normal, k14Hits.c_str(), "H",
                 {"cue 101", "stop 1", "cue 104", "game over round 15 score 15000 dot #0000ff rows 15000 #0000ff"}},
        PlanCase{"perfect game, Hard", game::Hard, k14Hits.c_str(), "H",
                 {"cue 101", "stop 1", "cue 105", "game over round 15 score 90000 dot #6690ff rows 90000 #6690ff"}},
        PlanCase{"one short of perfect, Hard", game::Hard, k14Hits.c_str(), "M",
                 {"cue 102", "stop 1", "game over round 15 score 66000 dot #6690ff rows 66000 #6690ff"}},
        PlanCase{"round timer that cannot start", game::Normal, "E", "no timer 1",
                 {"warning No timer available | SDI:Quickspy"}},
        PlanCase{"click guard that cannot start", game::Normal, "Et", "no timer 2", {}},
        PlanCase{"repaint on the welcome screen", game::Normal, "", "R", {"welcome"}},
        PlanCase{"repaint during a game ends it", game::Normal, "EHHHHHHMHHH", "R",
                 {"stop 1", "game over round 11 score 460 dot #0000ff rows 460 #0000ff"}},
        PlanCase{"repaint on the game-over screen records nothing", game::Normal, "EHHHHHHHHHHHHHHH", "R",
                 {"game over round 15 score 15000 dot #0000ff rows 15000 #0000ff"}},
        PlanCase{"End on the game-over screen", game::Normal, "ER", "E", {"welcome"}},
        PlanCase{"End during a game", game::Normal, "EH", "E", {}},
        PlanCase{"click on the welcome screen", game::Normal, "", "H", {}},
        PlanCase{"click on the game-over screen", game::Normal, "ER", "M", {}},
        PlanCase{"click while the click guard runs", game::Normal, "Et", "H", {}},
        PlanCase{"round timer's expiry after the game ended", game::Normal, "EHR", "t", {}},
        PlanCase{"colour during a game", game::Normal, "EH", "colour 2", {}},
        PlanCase{"difficulty between games", game::Normal, "ER", "difficulty 1", {}}));

// The round timer that could not start leaves the round without a time limit; the test above
// shows that its expiry changes nothing, this one that the round is still the first.
TEST_F(SessionTest, RoundWithoutTimerEndsOnlyByAClick) {
  Play("E");
  session.OnTimerNotStarted(game::kRoundTimer);
  EXPECT_EQ(session.m_bRoundTimerSet, 0);
  EXPECT_TRUE(session.OnTimer(game::kRoundTimer).empty());
  EXPECT_EQ(session.m_nRound, 1);
  // The plan has no "stop 1", since no round timer is running, yet the next round asks for its
  // timer again.
  EXPECT_EQ(PlanLines(Hit()), (Lines{"cue 101", "round 2 score 10 dot #0000ff", "start 1 5000"}));
}

// The time-out has opened round 2 with the guard on. The failure report must clear the guard
// itself, as no expiry will come to do it; otherwise the hit would answer nothing. The round timer
// is unaffected, so the hit still stops it.
TEST_F(SessionTest, ClickGuardThatCannotStartLetsClicksThroughAtOnce) {
  Play("Et");
  session.OnTimerNotStarted(game::kClickGuardTimer);
  EXPECT_EQ(session.m_bClickGuard, 0);
  EXPECT_EQ(PlanLines(Hit()), (Lines{"cue 101", "stop 1", "round 3 score 10 dot #0000ff", "start 1 5000"}));
}

struct WholeGame {
  // One letter of Play per round, fifteen in all, without the leading End, which the test adds.
  const char* outcomes;
  std::int32_t difficulty;
  std::int32_t finalScore;
};

const char* DifficultyName(std::int32_t difficulty) { return difficulty == game::Hard ? "Hard" : "Normal"; }

void PrintTo(const WholeGame& game, std::ostream* out) {
  *out << game.outcomes << ' ' << DifficultyName(game.difficulty);
}

class WholeGameTest : public SessionTest, public ::testing::WithParamInterface<WholeGame> {};

// Slot 0 of the history is the newest game, so it must match the one just played. The streak is
// back at 0 because its points have moved into the score by then.
TEST_P(WholeGameTest, EndsAfterFifteenRoundsWithTheBankedScore) {
  const WholeGame& game = GetParam();
  session.OnDifficultyCommand(game.difficulty);
  Play(std::string("E") + game.outcomes);
  EXPECT_EQ(session.m_nState, game::GameOver);
  EXPECT_EQ(session.m_nRound, 15);
  EXPECT_EQ(session.m_nScore, game.finalScore);
  EXPECT_EQ(session.m_nStreak, 0);
  EXPECT_EQ(session.m_nGamesPlayed, 1);
  EXPECT_EQ(session.m_aHistScore[0], game.finalScore);
  EXPECT_EQ(session.m_aHistDifficulty[0], game.difficulty);
  EXPECT_EQ(session.m_bRoundTimerSet, 0);
}

// Each unbroken streak is worth more the longer it gets. In the first game, six hits bank 400 and
// the eight after the miss 1100, giving 1500, or 9000 in Hard. The mixed game has streaks of 1, 2,
// 3 and 3 hits: 10 + 30 + 60 + 60. A miss or a time-out in round 15 leaves the same 11000 from
// fourteen hits.
INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest,
                         ::testing::Values(WholeGame{"HHHHHHMHHHHHHHH", game::Normal, 1500},
                                           WholeGame{"HHHHHHMHHHHHHHH", game::Hard, 9000},
                                           WholeGame{"HHHHHHHHHHHHHHH", game::Normal, 15000},
                                           WholeGame{"HHHHHHHHHHHHHHH", game::Hard, 90000},
                                           WholeGame{"HHHHHHHHHHHHHHM", game::Normal, 11000},
                                           WholeGame{"HHHHHHHHHHHHHHT", game::Normal, 11000},
                                           WholeGame{"MHTHHMTTHHHMHHH", game::Normal, 10 + 30 + 60 + 60},
                                           WholeGame{"MMMMMMMMMMMMMMM", game::Hard, 0}));

// No miss or time-out interrupts the five hits, so the figures are those of a single growing
// streak: the steps are 10, 20, 30, 40 and then 100.
TEST_F(SessionTest, RunningScoreRisesWithEveryHit) {
  Play("E");
  std::vector<std::int32_t> shown;
  for (int round = 0; round < 5; ++round) {
    Hit();
    shown.push_back(session.RunningScore());
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{10, 30, 60, 100, 200}));
}

TEST_F(SessionTest, RepaintDuringAGameKeepsTheRecordedScoreWhenTheDifficultyChanges) {
  Play("EHHHHHHMHHHR");
  EXPECT_EQ(session.m_nState, game::GameOver);
  EXPECT_EQ(session.m_nRound, 11);
  EXPECT_EQ(session.m_nScore, 460);
  EXPECT_EQ(session.m_bRepaintOnly, 0);
  session.OnDifficultyCommand(game::Hard);
  // The dot follows the difficulty now selected, while the history row keeps the colour of the
  // difficulty it was recorded with. The count of 1 below shows that this second repaint adds no
  // row.
  EXPECT_EQ(PlanLines(Play("R")), (Lines{"game over round 11 score 460 dot #6690ff rows 460 #0000ff"}));
  EXPECT_EQ(session.m_nGamesPlayed, 1);
}

// The first End after the game leads to the welcome screen and the second starts a new game, so a
// key that repeats passes through both.
TEST_F(SessionTest, WelcomeScreenResetsTheCountersAndAHeldEndStartsAgain) {
  Play("EHHR");
  Play("E");
  EXPECT_EQ(session.m_nState, game::Welcome);
  EXPECT_EQ(session.m_nRound + session.m_nStreak + session.m_nScore, 0);
  EXPECT_EQ(PlanLines(Play("E")), (Lines{"round 1 score 0 dot #0000ff", "start 1 5000"}));
}

// A seed whose first round on the 1024 x 700 client puts the dot at the centre asked for: the
// screen's first two values go to the texture, the next two to the dot (game/field.h).
std::uint32_t SeedPlacingTheDotAt(game::Point centre) {
  // Tries seeds upwards until one fits and has no other exit, so the centre must be one that
  // PlaceDot can produce on this field. The two discarded draws have to match what a round takes
  // before placing its dot.
  for (std::uint32_t seed = 0;; ++seed) {
    game::GameRandom random;
    random.Seed(seed);
    random.Next();
    random.Next();
    const std::optional<game::Point> dot = game::PlaceDot(819, 700, random);
    if (dot == centre) return seed;
  }
}

struct ClickCase {
  const char* what;
  game::Rect client;
  game::Point dot;
  game::Point click;
  const char* cue;  // nullptr: ignored
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.what; }

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, JudgesTheHitSquareFirstThenTheFieldInterior) {
  const ClickCase& c = GetParam();
  GameSession session;
  // The search assumes the field of kClient, so other clients skip it; for the tiny field, which
  // has no dot, it would never finish. Seeding must come before End, which draws the round.
  if (c.client == kClient) session.Seed(SeedPlacingTheDotAt(c.dot));
  session.OnRepaint(c.client);
  session.OnEndKey();
  // Stops the case if the seed did not give the expected dot, because the click would then be
  // judged against another position.
  ASSERT_EQ(session.LastRound().dot.centre, c.dot);
  const Lines plan = PlanLines(session.OnLeftClick(c.click.x, c.click.y));
  if (c.cue == nullptr) {
    EXPECT_EQ(plan, Lines{});
    EXPECT_EQ(session.m_nRound, 1);
  } else {
    // Must be fatal, as front() on an empty plan is undefined. The first step alone tells hit from
    // miss; PlanTest checks the rest.
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.front(), c.cue);
  }
}

// The hit square reaches three pixels each way: 103 against 100 hits, 104 misses. Outside it, x =
// 0, y = 0 and x = 819 are ignored, while 818, 699 still counts as a miss. With the dot at 3, 50 a
// click at 0, 50 is three away and hits although it lies on the border line, which is why the
// square is tested first.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(ClickCase{"3 away on both axes", kClient, {100, 100}, {103, 97}, "cue 101"},
                      ClickCase{"3 away up left", kClient, {100, 100}, {97, 97}, "cue 101"},
                      ClickCase{"4 right", kClient, {100, 100}, {104, 100}, "cue 102"},
                      ClickCase{"4 left", kClient, {100, 100}, {96, 100}, "cue 102"},
                      ClickCase{"4 down", kClient, {100, 100}, {100, 104}, "cue 102"},
                      ClickCase{"4 up", kClient, {100, 100}, {100, 96}, "cue 102"},
                      ClickCase{"last field pixel", kClient, {100, 100}, {818, 699}, "cue 102"},
                      ClickCase{"left border line", kClient, {100, 100}, {0, 50}, nullptr},
                      ClickCase{"top border line", kClient, {100, 100}, {50, 0}, nullptr},
                      ClickCase{"x equal to the field's right", kClient, {100, 100}, {819, 50}, nullptr},
                      ClickCase{"side panel", kClient, {100, 100}, {900, 300}, nullptr},
                      ClickCase{"hit on the left border", kClient, {3, 50}, {0, 50}, "cue 101"},
                      ClickCase{"hit on the corner", kClient, {3, 3}, {0, 0}, "cue 101"},
                      ClickCase{"no dot on a tiny field", {0, 0, 9, 9}, game::kNoDot, {0, 0}, nullptr}));

// The scores 1 to 43 serve as game numbers. With 42 slots, game 43 is in slot 0 and game 2 in slot
// 41; game 1 has dropped out, though the games played still count it. The colours, score % 4, show
// that both arrays shift together: 3 for game 43, 2 for game 2.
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

// The colour changes after the start and again before round 15, which the miss ends. The row must
// hold 3, neither the starting colour nor the 1 used for most rounds.
TEST_F(SessionTest, RecordsTheColourInForceWhenTheGameEnds) {
  session.OnDifficultyCommand(game::Hard);
  Play("E");
  session.OnColorCommand(1);
  Play("HHHHHHHHHHHHHH");
  session.OnColorCommand(3);
  Miss();
  EXPECT_EQ(session.m_aHistColor[0], 3);
  EXPECT_EQ(session.m_aHistDifficulty[0], game::Hard);
}

}  // namespace
