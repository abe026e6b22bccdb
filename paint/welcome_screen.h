// The welcome screen.
#pragma once

#include "game/round_screen.h"
#include "paint/screen_tools.h"
#include "platform/cstring.h"
#include "platform/gdi.h"

// Fills the client area in pink and draws the welcome text, word-wrapped and in the surface's
// default black, in its inset box.
void PaintWelcomeScreen(CDC& dc, const game::WelcomeScreen& screen, const CString& text, const ScreenTools& tools);
