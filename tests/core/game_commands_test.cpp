// Which of the game's commands the view enables, by state, difficulty and colour in force, and
// what each one chosen does.
#include "app/game_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

// One row of the table: the three session fields to set and the ids that must then be enabled. An
// id left out of the set must be unavailable or unknown.
struct Availability {
  std::int32_t state;
  std::int32_t difficulty;
  std::int32_t color;
  std::set<UINT> enabled;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row with it. The state
// indexes kStates, so the names must follow the numeric order of the states.
void PrintTo(const Availability& a, std::ostream* out) {
  static const char* const kStates[] = {"Welcome", "Playing", "GameOver"};
  *out << kStates[a.state] << (a.difficulty == game::Hard ? " Hard" : " Normal") << " colour " << a.color;
}

class GameCommandsTest : public ::testing::TestWithParam<Availability> {};

TEST_P(GameCommandsTest, EnablesExactlyTheCommandsOfTheStateAndChoice) {
  const Availability& a = GetParam();
  game::GameSession session;
  session.m_nState = a.state;
  session.m_nDifficulty = a.difficulty;
  session.m_nDotColor = a.color;
  for (UINT id : {32771u, 32772u, 32773u, 32774u, 32775u, 32776u, 32777u, 32778u, 32779u, 32780u, 57607u, 57609u,
                  57608u, 57600u, 32781u, 32782u, 32783u}) {
    const GameCommand* command = FindGameCommand(id);
    // A null command counts as not enabled, so an unknown id and an unavailable one both match an
    // id missing from the row; 57608 and 57600 are in no row.
    EXPECT_EQ(command != nullptr && command->IsAvailable(session), a.enabled.contains(id)) << "command " << id;
  }
}

// The colour in force is left out of each row: Normal with colour 0 has 32772 to 32774 but not
// 32771, and Hard with colour 2 lacks 32779. The Playing rows hold colour commands only.
INSTANTIATE_TEST_SUITE_P(
    Commands, GameCommandsTest,
    ::testing::Values(Availability{game::Welcome, game::Normal, 0, {32772, 32773, 32774, 32776, 32781, 32782, 32783}},
                      Availability{game::Welcome, game::Hard, 2, {32777, 32778, 32780, 32775, 32781, 32782, 32783}},
                      Availability{game::Playing, game::Normal, 1, {32771, 32773, 32774}},
                      Availability{game::Playing, game::Hard, 3, {32777, 32778, 32779}},
                      Availability{game::GameOver, game::Normal, 3,
                                   {32771, 32772, 32773, 32776, 57607, 57609, 32781, 32782, 32783}},
                      Availability{game::GameOver, game::Hard, 0,
                                   {32778, 32779, 32780, 32775, 57607, 57609, 32781, 32782, 32783}}));

// Each colour or difficulty command sets its choice and nothing else, and plans no step.
TEST(GameCommandsActionTest, EachCommandSetsItsChoice) {
  struct Choice {
    UINT id;
    std::int32_t difficulty;
    std::int32_t color;
  };
  // Run is called without asking IsAvailable, so 32777 to 32780, which the table above enables
  // only under Hard, set their colour here and leave the difficulty at Normal.
  for (const Choice& c : {Choice{32771, game::Normal, 0}, Choice{32772, game::Normal, 1}, Choice{32773, game::Normal, 2},
                          Choice{32774, game::Normal, 3}, Choice{32777, game::Normal, 0}, Choice{32778, game::Normal, 1},
                          Choice{32779, game::Normal, 2}, Choice{32780, game::Normal, 3}, Choice{32775, game::Normal, 2},
                          Choice{32776, game::Hard, 2}}) {
    game::GameSession session;
    // The rows for 32775 and 32776 expect this 2 back, which shows that a difficulty command keeps
    // the colour.
    session.m_nDotColor = 2;
    const GameCommand* command = FindGameCommand(c.id);
    ASSERT_NE(command, nullptr) << c.id;
    EXPECT_TRUE(command->Run(session).empty()) << c.id;
    EXPECT_EQ(session.m_nDifficulty, c.difficulty) << c.id;
    EXPECT_EQ(session.m_nDotColor, c.color) << c.id;
  }
  EXPECT_EQ(FindGameCommand(57600), nullptr);
}

}  // namespace
