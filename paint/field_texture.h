// The round's field and texture on a drawing surface: the field filled and its texture scattered in
// one go, by the program's one pool of band threads where the surface lends its pixels.
#pragma once

#include <cstdint>

#include "game/geometry.h"
#include "game/texture_bands.h"
#include "platform/gdi.h"

// Fills the field with fill and scatters its texture from the generator's two values drawX and
// drawY; the same pixels whether they go straight into a window surface or through the surface.
void FillAndScatterField(CDC& dc, const game::Rect& field, std::int32_t drawX, std::int32_t drawY, COLORREF fill);
