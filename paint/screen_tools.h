// The view's brushes, fonts and scratch texts that the screens draw with. The view owns them; the
// painters only borrow them for one paint.
#pragma once

#include <span>

#include "platform/gdi.h"

struct ScreenTools {
  CBrush& brWhite;
  CBrush& brWelcome;
  CBrush& brPanel;
  CBrush& brSwatch;  // made and deleted again for each swatch
  CFont& fontWelcome;
  CFont& fontPanel;
  CFont& fontSmall;
  CFont& fontNotice;
  std::span<char> szText;
  std::span<char> szNumber;
};
