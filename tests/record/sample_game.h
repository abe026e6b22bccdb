// A game of fifteen rounds with every kind of round, made from its start time alone, so that a
// reader can tell whether a game it finds is whole.
#pragma once

#include <cstdint>

#include "record/games.h"

// Fifteen rounds: hits, a miss and a time-out, reaction times in tenths of a ms as the store keeps them.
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
    if (round.outcome != record::Outcome::TimeOut) round.reactionMs = (3000 + number * 123) / 10.0;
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
