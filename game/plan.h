// What the rules answer an event with: the ordered steps the view carries out, one after another.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "game/round_screen.h"

namespace game {

struct PlayCue {
  std::int32_t number;  // the clip's number, 101 to 105
  friend bool operator==(const PlayCue&, const PlayCue&) = default;
};

// A repeating timer; should it not start, the view tells the session (GameSession::OnTimerNotStarted).
struct StartTimer {
  std::int32_t id;
  std::int32_t periodMs;
  friend bool operator==(const StartTimer&, const StartTimer&) = default;
};

struct StopTimer {
  std::int32_t id;
  friend bool operator==(const StopTimer&, const StopTimer&) = default;
};

// Painted whole on a surface of the client area and shown as one frame.
struct ShowRound {
  RoundScreen screen;
  friend bool operator==(const ShowRound&, const ShowRound&) = default;
};

// Painted on the surface of the paint that runs, or else on one of the client area.
struct ShowWelcome {
  WelcomeScreen screen;
  friend bool operator==(const ShowWelcome&, const ShowWelcome&) = default;
};

// A warning box owned by the view, shown once no drawing surface is held.
struct ShowWarning {
  std::string_view text;
  std::string_view title;
  friend bool operator==(const ShowWarning&, const ShowWarning&) = default;
};

using Step = std::variant<PlayCue, StartTimer, StopTimer, ShowRound, ShowWelcome, ShowWarning>;
using Plan = std::vector<Step>;

}  // namespace game
