// The welcome screen.
#pragma once

#include "game/session.h"
#include "paint/screen_tools.h"
#include "platform/cstring.h"
#include "platform/gdi.h"

// Fills the client area of the last repaint in pink and draws the welcome text, word-wrapped and in
// the surface's default black, in its inset box.
void PaintWelcomeScreen(CDC& dc, const game::GameSession& game, const CString& text, const ScreenTools& tools);
