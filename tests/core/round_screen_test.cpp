// What one round screen draws where: the rectangles, texture start, dot and swatch colours that the
// session hands its painter, for known client sizes and seeds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/session.h"
#include "tests/core/recording_round.h"

namespace {

using game::Rect;
using quickspy_test::Log;
using quickspy_test::RecordingHost;

class RoundScreenTest : public ::testing::Test {
 protected:
  // Paints the game-over screen again, as a repaint does.
  void RepaintGameOver() {
    // Setting the state directly skips the end of a game, so the repaint adds no record of its own
    // to the history a test has prepared.
    session.m_nState = game::GameOver;
    session.OnRepaint(host, host.painter);
  }

  // Must stand before the host, which is built with a reference to it.
  game::GameSession session;
  RecordingHost host{session};
};

TEST_F(RoundScreenTest, FirstRoundAt1024By700FromSeedOne) {
  // The client has to be set before the End key, because the round screen computes its rectangles
  // from it.
  session.m_rcClient = {0, 0, 1024, 700};
  session.m_random.Seed(1);  // draws 41, 18467, 6334, 26500
  session.OnEndKey(host);
  const auto& painter = host.painter;
  EXPECT_EQ(painter.clientFilled, (Rect{0, 0, 1024, 700}));
  EXPECT_EQ(painter.panelFilled, (Rect{819, 0, 1024, 700}));
  EXPECT_EQ(painter.textureField, (Rect{0, 0, 819, 700}));
  // The painter gets the raw draws. Bringing them into the field, such as 18467 mod 700 = 267, is
  // left to the scatter.
  EXPECT_EQ(painter.textureDraws, (std::pair<std::int32_t, std::int32_t>{41, 18467}));
  EXPECT_EQ(painter.dotCentre, (game::Point{653, 169}));  // 6334 mod 812 + 3, 26500 mod 693 + 3
  // The field's area is 819 x 700 = 573300, above 500000 and not above 860000.
  EXPECT_EQ(painter.dotPixels, 11u);
  EXPECT_EQ(painter.panelBoxes, (std::vector<Rect>{{819, 33, 1024, 64}, {819, 80, 1024, 111}, {819, 107, 1024, 138}}));
  // The session keeps the dot it handed to the painter, because later clicks are judged against
  // it.
  EXPECT_EQ((game::Point{session.m_nDotX, session.m_nDotY}), (game::Point{653, 169}));
  EXPECT_EQ(session.m_rcField, (Rect{0, 0, 819, 700}));
}

TEST_F(RoundScreenTest, PastScoreSwatchesTakeTheColourOfEachGamesDifficultyAndChoice) {
  session.m_rcClient = {0, 0, 1024, 700};
  for (std::int32_t difficulty : {game::Normal, game::Hard}) {
    for (std::int32_t color = 0; color < 4; ++color) {
      session.OnDifficultyCommand(difficulty);
      session.OnColorCommand(color);
      // The score encodes the choice: 103 is Hard with colour 3, and 2 is Normal with colour 2.
      // That makes the rows below readable.
      session.RecordGame(100 * difficulty + color);
    }
  }
  // With one choice in force during the repaint, eight different swatches can only come from what
  // was recorded with the games.
  session.OnDifficultyCommand(game::Normal);
  session.OnColorCommand(0);
  RepaintGameOver();
  const Log log = host.Take();
  // The last log entry is the print notice, and the eight before it are the rows, newest game
  // first.
  const Log rows(log.end() - 9, log.end() - 1);
  EXPECT_EQ(rows, (Log{"row 103 #8c8c8c", "row 102 #ff54ff", "row 101 #ffa000", "row 100 #6690ff",
                       "row 3 #000000", "row 2 #ff00ff", "row 1 #ff0000", "row 0 #0000ff"}));
  EXPECT_EQ(host.painter.headingBox, (Rect{819, 163, 1024, 175}));
  ASSERT_EQ(host.painter.rows.size(), 8u);
  EXPECT_EQ(host.painter.rows[0], (std::pair<Rect, Rect>{{819, 175, 1024, 187}, {960, 177, 976, 185}}));
  // Seven rows of 12 pixels below the first: 175 + 84 = 259.
  EXPECT_EQ(host.painter.rows[7], (std::pair<Rect, Rect>{{819, 259, 1024, 271}, {960, 261, 976, 269}}));
}

TEST_F(RoundScreenTest, ListIsBoundedByTheScreenAndByTheFortyTwoKeptGames) {
  for (std::int32_t score = 1; score <= 45; ++score) session.RecordGame(score);
  session.m_rcClient = {0, 0, 1920, 1030};
  RepaintGameOver();
  ASSERT_EQ(host.painter.rows.size(), 41u);  // (1030 - 263) / 18 - 1
  EXPECT_EQ(host.painter.rows.back().first, (Rect{1536, 983, 1920, 1001}));

  session.m_rcClient = {0, 0, 1023, 768};  // 43 rows would fit
  RepaintGameOver();
  // Here the history is the limit: of 45 recorded games 42 are kept. The last row starts at 193 +
  // 41 x 13 = 726.
  ASSERT_EQ(host.painter.rows.size(), 42u);
  EXPECT_EQ(host.painter.rows.back().first, (Rect{818, 726, 1023, 739}));
}

TEST_F(RoundScreenTest, FieldTooSmallForADotGetsNoneAndStillTakesFourValues) {
  session.m_rcClient = {0, 0, 9, 7};  // a field 7 pixels wide
  session.m_random.Seed(5);
  game::GameRandom reference;
  reference.Seed(5);
  session.OnEndKey(host);
  // Searching backwards from position 0 finds the text only at the very start, so this checks that
  // no entry begins with "dot".
  for (const std::string& entry : host.Take()) EXPECT_NE(entry.rfind("dot", 0), 0u) << entry;
  EXPECT_EQ((game::Point{session.m_nDotX, session.m_nDotY}), game::kNoDot);
  // The draws are used up even without a dot, so the random sequence doesn't depend on the size of
  // the window.
  for (int draw = 0; draw < 4; ++draw) reference.Next();
  EXPECT_EQ(session.m_random.Next(), reference.Next());
}

}  // namespace
