// The colours of the screens, each written once here; the dot and swatch colours are DotColors in
// game/field.h.
#pragma once

#include "game/geometry.h"

namespace game {

inline constexpr Colorref kClientWhite = Rgb(255, 255, 255);   // the client before each round screen
inline constexpr Colorref kWelcomePink = Rgb(255, 202, 255);   // the welcome screen
inline constexpr Colorref kPanelYellow = Rgb(255, 242, 156);   // the side panel
inline constexpr Colorref kTextDarkRed = Rgb(128, 0, 0);       // the panel's texts and "To play again"
inline constexpr Colorref kNoticeDarkTeal = Rgb(0, 108, 128);  // "To print past scores"

}  // namespace game
