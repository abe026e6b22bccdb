// Hooks for tests of the layer and of the game: they make the window system fail where it
// rarely does on its own, fix the clock, and let a test read what was written on the screen.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "platform/windef.h"

// While set, SetTimer with this id answers 0 on every window and starts nothing.
void SetTimerStartFails(UINT_PTR nIDEvent, bool fails);

// While set (non-zero), CTime::GetCurrentTime answers this time instead of the clock's.
void SetCurrentTimeForTests(std::time_t now);

// One DrawText or TextOut call on any surface, as drawn.
struct DrawnText {
  std::string text;
  RECT rect;        // DrawText's rectangle; for TextOut, the point in left and top
  UINT format;      // DrawText's format; 0 for TextOut
  COLORREF color;   // the text colour in force
  int fontHeight;   // the cell height asked of the selected font, 0 for the surface's own
};

// While recording, every text drawn is kept; TakeDrawnTexts answers them and empties the record.
void RecordDrawnTexts(bool record);
std::vector<DrawnText> TakeDrawnTexts();
