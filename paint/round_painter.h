// The round and game-over screens drawn on a surface, with the view's brushes and fonts.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/round_screen.h"
#include "paint/screen_tools.h"
#include "platform/gdi.h"

// What a window's surface shows of the panel of the round screen painted on it last, so that the
// next round paints only the panel labels whose texts changed. Its owner forgets it whenever the
// surface may show anything else.
class ShownPanel {
 public:
  // Whether the surface shows a panel of this screen's layout, whose labels may be drawn again alone.
  bool Shows(const game::RoundScreen& screen) const;
  // Whether the label, given by its place in the panel (round, "Score", score value), shows text.
  bool LabelSays(std::size_t label, const char* text) const { return m_labels[label] == text; }
  // The screen painted whole or in part with these label texts: a round screen whose labels lie
  // inside its panel and apart from its field is remembered, any other screen forgets.
  void Remember(const game::RoundScreen& screen, const std::array<const char*, 3>& labels);
  void Forget() { m_held = false; }

 private:
  bool m_held = false;
  game::Rect m_client;
  game::Rect m_field;
  game::Rect m_panel;
  std::array<game::Rect, 3> m_boxes;
  std::array<std::string, 3> m_labels;  // kept from round to round, so their storage is reused
};

// Draws the screen in the rules' order: fills, texture, dot, panel texts, and on the game-over
// screen the play-again notice, the list with its swatches and the print notice. Where the surface
// shows the panel of the last round (shown), of the panel only the labels that changed are filled
// again and drawn, which leaves the same pixels.
void PaintRoundScreen(CDC& dc, const game::RoundScreen& screen, const ScreenTools& tools, ShownPanel& shown);
