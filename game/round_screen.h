// The screens as values: everything a round, game-over or welcome screen and the printout show,
// worked out by the rules. paint/ draws them and decides nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "game/geometry.h"

namespace game {

// The round's dot: its pixels' offsets around the centre, all in one colour; no pixels on a field
// too small for a dot.
struct Dot {
  Point centre;
  std::span<const Point> pattern;
  Colorref colour = 0;

  friend bool operator==(const Dot& a, const Dot& b) {
    return a.centre == b.centre && a.colour == b.colour && std::ranges::equal(a.pattern, b.pattern);
  }
};

// One row of the past-scores list: the score centred in its row, the swatch in its game's colour.
struct PastScoreRow {
  Rect row;
  std::int32_t score = 0;
  Rect swatch;
  Colorref swatchColour = 0;

  friend bool operator==(const PastScoreRow&, const PastScoreRow&) = default;
};

// A round screen, or with gameOver the game-over screen: the client white, the panel yellow, the
// field's texture from the generator's two draws, the dot, "Round# " with the round, "Score" and
// the running score; on the game-over screen also the two notices in the field and the list.
struct RoundScreen {
  Rect client;
  Rect field;
  Rect panel;
  Rect roundLabel;
  Rect scoreLabel;
  Rect scoreValue;
  std::int32_t textureDrawX = 0;
  std::int32_t textureDrawY = 0;
  Dot dot;
  std::int32_t round = 0;
  std::int32_t score = 0;
  bool gameOver = false;
  Rect pastScoresHeading;
  std::vector<PastScoreRow> pastScores;  // newest first

  friend bool operator==(const RoundScreen&, const RoundScreen&) = default;
};

// The welcome screen: the client pink and the welcome text wrapped in its inset box.
struct WelcomeScreen {
  Rect client;
  Rect textBox;

  friend bool operator==(const WelcomeScreen&, const WelcomeScreen&) = default;
};

// The printout of past scores: the number of games its heading names and the scores printed,
// newest first, at most kPrintedRows (game/print_layout.h) of them.
struct PrintedScores {
  std::int32_t gamesPlayed = 0;
  std::vector<std::int32_t> scores;

  friend bool operator==(const PrintedScores&, const PrintedScores&) = default;
};

}  // namespace game
