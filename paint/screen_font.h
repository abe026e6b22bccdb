// The one font description every font of the game is made with; only face and height differ.
#pragma once

#include "platform/gdi.h"

// Deletes the font the object holds, then makes the face at a cell height of nHeight units.
BOOL MakeGameFont(CFont& font, int nHeight, const char* lpszFacename);
