// The welcome text's score table against the scoring table the game plays by.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/welcome_text.h"
#include "game/session.h"

namespace {

// The two numbers before "points" in one row of the table.
std::vector<long> RowNumbers(const std::string& row) {
  std::istringstream words(row.substr(0, row.find("points")));
  std::vector<long> numbers;
  for (std::string word; words >> word;) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (end != word.c_str() && *end == '\0') numbers.push_back(value);
  }
  return numbers;
}

TEST(WelcomeTextTest, ScoreTableRowsAreBothRowsOfStreakPoints) {
  EXPECT_NE(std::string(kWelcomeParts[kWelcomeTableHeading]).find("Normal Game   Hard Game (normal x 6)"),
            std::string::npos);
  for (int run = 1; run <= game::kRoundsPerGame; ++run) {
    const std::string row = kWelcomeParts[kWelcomeTableHeading + run];
    const std::vector<long> numbers = RowNumbers(row);
    ASSERT_EQ(numbers.size(), 2u) << row;
    EXPECT_EQ(numbers[0], game::StreakPoints[game::Normal][run]) << row;
    EXPECT_EQ(numbers[1], game::StreakPoints[game::Hard][run]) << row;
    EXPECT_EQ(row.size(), run == game::kRoundsPerGame ? 57u + 25u : 57u) << row;  // the columns line up
  }
}

}  // namespace
