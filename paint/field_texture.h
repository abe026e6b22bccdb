// The round's field and texture on a drawing surface: the field's picture of its size, made once
// (ahead of the first round where the size is known early) and copied rotated into the surface.
#pragma once

#include <cstdint>

#include "game/geometry.h"
#include "platform/gdi.h"

// Starts making the picture of a field of this size off the user-interface thread, unless it is
// made or being made; the picture of another size is let go.
void PrepareFieldPicture(const game::Rect& field, COLORREF fill);

// Fills the field with fill and scatters its texture from the generator's two values drawX and
// drawY; the same pixels whether they go straight into a window surface or through the surface.
void FillAndScatterField(CDC& dc, const game::Rect& field, std::int32_t drawX, std::int32_t drawY, COLORREF fill);
