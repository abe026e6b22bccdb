// Plans written out one line per step, so that a test compares a whole plan with a table of
// expected lines; the round screen's line holds what the rules decide on it.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "game/plan.h"

namespace quickspy_test {

using Lines = std::vector<std::string>;

inline std::string Hex(game::Colorref colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour));
  return text;
}

// "round 2 score 10 dot #0000ff", and on the game-over screen "game over round 15 score 15000
// dot #0000ff rows 15000 #0000ff ...".
inline std::string ScreenLine(const game::RoundScreen& screen) {
  std::ostringstream line;
  line << (screen.gameOver ? "game over round " : "round ") << screen.round << " score " << screen.score;
  if (screen.dot.pattern.empty()) {
    line << " no dot";
  } else {
    line << " dot " << Hex(screen.dot.colour);
  }
  if (screen.gameOver) {
    line << " rows";
    for (const game::PastScoreRow& row : screen.pastScores) line << ' ' << row.score << ' ' << Hex(row.swatchColour);
  }
  return line.str();
}

inline std::string StepLine(const game::Step& step) {
  std::ostringstream line;
  if (const auto* cue = std::get_if<game::PlayCue>(&step)) {
    line << "cue " << cue->number;
  } else if (const auto* start = std::get_if<game::StartTimer>(&step)) {
    line << "start " << start->id << ' ' << start->periodMs;
  } else if (const auto* stop = std::get_if<game::StopTimer>(&step)) {
    line << "stop " << stop->id;
  } else if (const auto* round = std::get_if<game::ShowRound>(&step)) {
    line << ScreenLine(round->screen);
  } else if (std::holds_alternative<game::ShowWelcome>(step)) {
    line << "welcome";
  } else if (const auto* warning = std::get_if<game::ShowWarning>(&step)) {
    line << "warning " << warning->text << " | " << warning->title;
  }
  return line.str();
}

inline Lines PlanLines(const game::Plan& plan) {
  Lines lines;
  for (const game::Step& step : plan) lines.push_back(StepLine(step));
  return lines;
}

// The round screen the plan shows; null when it shows none.
inline const game::RoundScreen* ShownRound(const game::Plan& plan) {
  for (const game::Step& step : plan) {
    if (const auto* round = std::get_if<game::ShowRound>(&step)) return &round->screen;
  }
  return nullptr;
}

}  // namespace quickspy_test
