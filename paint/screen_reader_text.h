// What a screen reader is told the game view shows: a short name and a longer description of the
// screen on it, the texts of that screen as a player reads them.
#pragma once

#include "game/round_screen.h"
#include "platform/cstring.h"

struct ScreenReaderText {
  CString name;
  CString description;
};

// The welcome screen: its first sentence as the name, the whole welcome text as the description.
ScreenReaderText WelcomeScreenReaderText(const CString& welcome);
// A round screen, "Round N, score S" as both; the game-over screen, the same name and, one to a
// line, that, the notices and the past scores it lists, newest first.
ScreenReaderText RoundScreenReaderText(const game::RoundScreen& screen);
