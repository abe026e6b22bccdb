// Follows each game through the view's events and gathers what the player's record keeps of it:
// every round's outcome, click, dot and field, and its reaction time from the moment its screen
// was handed to the window system to the click's arrival, both on the steady clock.
#pragma once

#include <chrono>
#include <optional>

#include "game/plan.h"
#include "game/session.h"
#include "record/games.h"

class GameRecorder {
 public:
  using Clock = std::chrono::steady_clock;
  struct Click {
    int x = 0, y = 0;
    Clock::time_point arrival;
  };

  // A round screen reached the window system at shownAt; the first round's starts a game.
  void RoundShown(const game::RoundScreen& screen, Clock::time_point shownAt);
  // An event's plan, before it is carried out: the round it judges (its hit, miss or time-out cue)
  // joins the game, with the click that was judged (none for the round's timer).
  void Judge(const game::Plan& plan, const std::optional<Click>& click);
  // After a plan: the game whole once the rules have recorded it (the session shows its end),
  // with the score, difficulty and colour they recorded; else nothing.
  std::optional<record::Game> TakeEnded(const game::GameSession& session);

 private:
  std::optional<record::Game> m_game;  // the game in play
  record::Round m_shown;               // the round on the screen: its number, dot and field
  Clock::time_point m_shownAt;
};

// The reaction time of a round in ms, to 0.1 ms; a click that came before the screen was shown
// (queued behind it) reads as 0.
double ReactionMs(GameRecorder::Clock::time_point shown, GameRecorder::Clock::time_point clicked);
