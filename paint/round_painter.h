// The round and game-over screens drawn on a surface, with the view's brushes and fonts.
#pragma once

#include "game/round_screen.h"
#include "paint/screen_tools.h"
#include "platform/gdi.h"

// Draws the whole screen in the rules' order: fills, texture, dot, panel texts, and on the
// game-over screen the play-again notice, the list with its swatches and the print notice.
void PaintRoundScreen(CDC& dc, const game::RoundScreen& screen, const ScreenTools& tools);
