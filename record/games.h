// The player's record as plain values: each game played to its end, with every round of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace record {

enum class Outcome { Hit, Miss, TimeOut };
// How a game came to its end: all its rounds played, or a repaint of the view mid-game.
enum class Ending { AllRounds, Repaint };

struct Round {
  int number = 0;  // 1 to 15
  Outcome outcome = Outcome::TimeOut;
  // From the round screen's flush to the window system to the click's arrival, in ms to 0.1 ms;
  // none for a time-out.
  std::optional<double> reactionMs;
  // The click (none for a time-out: both 0) and the dot's centre, in the view's client pixels.
  int clickX = 0, clickY = 0;
  int dotX = 0, dotY = 0;
  int fieldWidth = 0, fieldHeight = 0;

  friend bool operator==(const Round&, const Round&) = default;
};

struct Game {
  std::int64_t id = 0;  // given by the store; 0 for a game not stored yet
  std::int64_t startMs = 0, endMs = 0;  // Unix time in ms, UTC
  bool hard = false;
  int colour = 0;  // the dot colour's index as the session numbers it
  long score = 0;  // the score as the rules recorded it
  bool perfect = false;
  Ending ending = Ending::AllRounds;
  std::vector<Round> rounds;

  friend bool operator==(const Game&, const Game&) = default;
};

}  // namespace record
