// The screen values the rules make, against layouts worked out by hand for known client sizes
// and seeds.
#include <gtest/gtest.h>

#include <vector>

#include "game/session.h"
#include "tests/core/plan_text.h"

namespace {

using game::PastScoreRow;
using game::Rect;
using quickspy_test::ShownRound;

// The game-over screen as a repaint paints it again.
game::RoundScreen RepaintedGameOver(game::GameSession& session, const Rect& client) {
  // Setting the state directly skips playing a whole game; the repaint then plans the screen from
  // the games recorded so far.
  session.m_nState = game::GameOver;
  const game::Plan plan = session.OnRepaint(client);
  const game::RoundScreen* screen = ShownRound(plan);
  // The screen is copied out because the pointer leads into the local plan. Without a round screen
  // the caller gets a default one, and its expectations fail instead of a null being read.
  return screen != nullptr ? *screen : game::RoundScreen{};
}

TEST(RoundScreenTest, FirstRoundAt1024By700FromSeedOne) {
  game::GameSession session;
  session.Seed(1);  // draws 41, 18467, 6334, 26500
  // OnEndKey takes no rectangle, so this repaint is what tells the session the client size; it has
  // to come first.
  session.OnRepaint({0, 0, 1024, 700});
  const game::Plan plan = session.OnEndKey();
  ASSERT_NE(ShownRound(plan), nullptr);
  // Fields not set below keep their defaults, so the comparison also demands that gameOver and
  // pastScores are as in a fresh screen. The heading box is filled even though the game is not
  // over.
  game::RoundScreen expected;
  expected.client = {0, 0, 1024, 700};
  expected.field = {0, 0, 819, 700};
  expected.panel = {819, 0, 1024, 700};
  expected.roundLabel = {819, 33, 1024, 64};
  expected.scoreLabel = {819, 80, 1024, 111};
  expected.scoreValue = {819, 107, 1024, 138};
  expected.textureDrawX = 41;
  expected.textureDrawY = 18467;
  expected.dot = {{653, 169}, game::DotPattern(1024 * 700), game::Rgb(255, 0, 0)};  // 6334 mod 812 + 3, 26500 mod 693 + 3
  expected.round = 1;
  expected.score = 0;
  expected.pastScoresHeading = {819, 163, 1024, 175};
  EXPECT_EQ(*ShownRound(plan), expected);
  // The expected pattern comes from DotPattern itself, so its size is pinned separately here.
  EXPECT_EQ(expected.dot.pattern.size(), 11u);
  EXPECT_EQ(session.LastRound(), expected);
}

TEST(RoundScreenTest, PastScoreSwatchesTakeTheColourOfEachGamesDifficultyAndChoice) {
  game::GameSession session;
  for (std::int32_t difficulty : {game::Normal, game::Hard}) {
    for (std::int32_t color = 0; color < 4; ++color) {
      session.OnDifficultyCommand(difficulty);
      session.OnColorCommand(color);
      // The score encodes the choice it was recorded under, so 103 is Hard with colour 3 and 2 is
      // Normal with colour 2. The commands must run before RecordGame, which is given only the
      // score.
      session.RecordGame(100 * difficulty + color);
    }
  }
  // The choice in force at the repaint is now that of the oldest game, so swatches taken from the
  // current choice instead of each game's own would all come out alike and fail.
  session.OnDifficultyCommand(game::Normal);
  session.OnColorCommand(0);
  const game::RoundScreen screen = RepaintedGameOver(session, {0, 0, 1024, 700});
  EXPECT_TRUE(screen.gameOver);
  EXPECT_EQ(screen.pastScoresHeading, (Rect{819, 163, 1024, 175}));
  // Rows 12 high from 175 down; swatches from 960 to 976 across, 2 inside the row.
  const std::vector<PastScoreRow> expected{
      {{819, 175, 1024, 187}, 103, {960, 177, 976, 185}, game::Rgb(140, 140, 140)},
      {{819, 187, 1024, 199}, 102, {960, 189, 976, 197}, game::Rgb(255, 84, 255)},
      {{819, 199, 1024, 211}, 101, {960, 201, 976, 209}, game::Rgb(0, 160, 255)},
      {{819, 211, 1024, 223}, 100, {960, 213, 976, 221}, game::Rgb(255, 144, 102)},
      {{819, 223, 1024, 235}, 3, {960, 225, 976, 233}, game::Rgb(0, 0, 0)},
      {{819, 235, 1024, 247}, 2, {960, 237, 976, 245}, game::Rgb(255, 0, 255)},
      {{819, 247, 1024, 259}, 1, {960, 249, 976, 257}, game::Rgb(0, 0, 255)},
      {{819, 259, 1024, 271}, 0, {960, 261, 976, 269}, game::Rgb(255, 0, 0)},
  };
  EXPECT_EQ(screen.pastScores, expected);
}

TEST(RoundScreenTest, ListIsBoundedByTheScreenAndByTheFortyTwoKeptGames) {
  game::GameSession session;
  for (std::int32_t score = 1; score <= 45; ++score) session.RecordGame(score);
  game::RoundScreen screen = RepaintedGameOver(session, {0, 0, 1920, 1030});
  // Here the screen is the limit: 767 / 18 gives 42, less one is 41, below the 42 kept games. Rows
  // start at 263, so the last one starts at 263 + 40 * 18 = 983.
  ASSERT_EQ(screen.pastScores.size(), 41u);  // (1030 - 263) / 18 - 1
  EXPECT_EQ(screen.pastScores.back().row, (Rect{1536, 983, 1920, 1001}));

  // Here the kept games are the limit. Rows are 13 high from 193, and 575 / 13 - 1 gives 43, one
  // more than is kept. Newest first, the 42nd row is score 45 - 41 = 4.
  screen = RepaintedGameOver(session, {0, 0, 1023, 768});  // 43 rows would fit
  ASSERT_EQ(screen.pastScores.size(), 42u);
  EXPECT_EQ(screen.pastScores.back().row, (Rect{818, 726, 1023, 739}));
  EXPECT_EQ(screen.pastScores.back().score, 4);
}

TEST(RoundScreenTest, WelcomeScreenAt1024By700) {
  game::GameSession session;
  const game::Plan plan = session.OnRepaint({0, 0, 1024, 700});
  ASSERT_EQ(plan.size(), 1u);
  // The second rectangle is the client inset by 12 on each side: 1024 - 12 = 1012 and 700 - 12 =
  // 688.
  const game::Step expected = game::ShowWelcome{{{0, 0, 1024, 700}, {12, 12, 1012, 688}}};
  EXPECT_EQ(plan[0], expected);
}

TEST(RoundScreenTest, FieldTooSmallForADotGetsNoneAndStillTakesFourValues) {
  game::GameSession session;
  session.Seed(5);
  // A second generator with the same seed runs beside the session's, to tell how many values the
  // round took.
  game::GameRandom reference;
  reference.Seed(5);
  session.OnRepaint({0, 0, 9, 7});  // a field 7 pixels wide
  const game::Plan plan = session.OnEndKey();
  ASSERT_NE(ShownRound(plan), nullptr);
  EXPECT_TRUE(ShownRound(plan)->dot.pattern.empty());
  EXPECT_EQ(session.LastRound().dot.centre, game::kNoDot);
  // Two values go to the texture and two to the dot, drawn or not. If the fifth values agree, the
  // round took its four, so a missing dot does not shift later draws.
  for (int draw = 0; draw < 4; ++draw) reference.Next();
  // Next is called on a copy, which leaves the session's own generator where it was.
  game::GameRandom after = session.Random();
  EXPECT_EQ(after.Next(), reference.Next());
}

// The printout: nothing but on the game-over screen, then the count of every game played and the
// newest forty scores, newest first.
TEST(RoundScreenTest, PrintedPageHoldsTheNewestFortyScoresOnTheGameOverScreenOnly) {
  game::GameSession session;
  for (std::int32_t score = 1; score <= 45; ++score) session.RecordGame(score);
  for (std::int32_t state : {game::Welcome, game::Playing}) {
    session.m_nState = state;
    EXPECT_EQ(session.PrintedPage(), std::nullopt) << "state " << state;
  }
  session.m_nState = game::GameOver;
  // The count is of all 45 games, though only 42 are kept and 40 printed; the loop below adds
  // scores 45 down to 6.
  game::PrintedScores expected{45, {}};
  for (std::int32_t score = 45; score > 5; --score) expected.scores.push_back(score);
  EXPECT_EQ(session.PrintedPage(), expected);

  // With fewer than forty games the list is just as long as the games played, and a score of 0 is
  // listed like any other.
  game::GameSession fewGames;
  for (std::int32_t score : {7, 0, 30}) fewGames.RecordGame(score);
  fewGames.m_nState = game::GameOver;
  EXPECT_EQ(fewGames.PrintedPage(), (game::PrintedScores{3, {30, 0, 7}}));
}

}  // namespace
