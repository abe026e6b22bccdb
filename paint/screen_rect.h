// Conversions between the game's rectangles and the framework's.
#pragma once

#include "game/geometry.h"
#include "platform/windef.h"

inline CRect ToCRect(const game::Rect& rect) { return CRect(rect.left, rect.top, rect.right, rect.bottom); }
inline game::Rect ToGameRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
