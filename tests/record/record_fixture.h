// A private XDG_DATA_HOME for each test of the record, and a game with every kind of round.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "record/games.h"

class RecordFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quickspy-record-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    const char* old = getenv("XDG_DATA_HOME");
    m_oldDataHome = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
  }
  void TearDown() override {
    if (m_oldDataHome) {
      setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    std::error_code ignored;
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_folder, ignored);
  }
  const std::string& Folder() const { return m_folder; }
  std::string RecordPath() const { return m_folder + "/record.sqlite"; }

 private:
  std::string m_folder;
  std::optional<std::string> m_oldDataHome;
};

// Fifteen rounds: hits, a miss and a time-out, reaction times with a tenth of a ms.
inline record::Game SampleGame(std::int64_t startMs, bool hard) {
  record::Game game;
  game.startMs = startMs;
  game.endMs = startMs + 41'234;
  game.hard = hard;
  game.colour = hard ? 5 : 2;
  game.score = hard ? 2400 : 130;
  game.perfect = false;
  game.ending = record::Ending::AllRounds;
  for (int number = 1; number <= 15; ++number) {
    record::Round round;
    round.number = number;
    round.outcome = number == 7 ? record::Outcome::Miss : number == 11 ? record::Outcome::TimeOut : record::Outcome::Hit;
    if (round.outcome != record::Outcome::TimeOut) round.reactionMs = 300.0 + number * 12.3;
    if (round.outcome != record::Outcome::TimeOut) {
      round.clickX = 100 + number;
      round.clickY = 200 - number;
    }
    round.dotX = 101 + number;
    round.dotY = 199 - number;
    round.fieldWidth = 480;
    round.fieldHeight = 360 + number;
    game.rounds.push_back(round);
  }
  return game;
}

inline void ExpectSameGame(const record::Game& read, const record::Game& written) {
  EXPECT_EQ(read.startMs, written.startMs);
  EXPECT_EQ(read.endMs, written.endMs);
  EXPECT_EQ(read.hard, written.hard);
  EXPECT_EQ(read.colour, written.colour);
  EXPECT_EQ(read.score, written.score);
  EXPECT_EQ(read.perfect, written.perfect);
  EXPECT_EQ(read.ending, written.ending);
  ASSERT_EQ(read.rounds.size(), written.rounds.size());
  for (std::size_t i = 0; i < read.rounds.size(); ++i) {
    const record::Round& a = read.rounds[i];
    const record::Round& b = written.rounds[i];
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.outcome, b.outcome);
    ASSERT_EQ(a.reactionMs.has_value(), b.reactionMs.has_value()) << "round " << b.number;
    if (a.reactionMs) {
      EXPECT_NEAR(*a.reactionMs, *b.reactionMs, 0.05) << "round " << b.number;
    }
    EXPECT_EQ(a.clickX, b.clickX);
    EXPECT_EQ(a.clickY, b.clickY);
    EXPECT_EQ(a.dotX, b.dotX);
    EXPECT_EQ(a.dotY, b.dotY);
    EXPECT_EQ(a.fieldWidth, b.fieldWidth);
    EXPECT_EQ(a.fieldHeight, b.fieldHeight);
  }
}
