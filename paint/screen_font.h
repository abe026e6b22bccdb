// The one font description every font of the game is made with; only face and height differ.
#pragma once

#include <cstdint>

#include "paint/screen_tools.h"
#include "platform/gdi.h"

// Deletes the font the object holds, then makes the face at a cell height of nHeight units.
BOOL MakeGameFont(CFont& font, int nHeight, const char* lpszFacename);

// Makes the four screen fonts anew for a client area of that height, in the order welcome, panel,
// notice, small.
void MakeScreenFonts(const ScreenTools& tools, std::int32_t clientHeight);
