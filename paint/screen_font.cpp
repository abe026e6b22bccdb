// The game's font description, and the screen fonts made with it at every repaint.
#include "paint/screen_font.h"

#include "game/layout.h"

// Remakes fonts in place: the old font is deleted before a new one is created in the same object,
// so repeated repaints do not pile up fonts.
BOOL MakeGameFont(CFont& font, int nHeight, const char* lpszFacename) {
  font.DeleteObject();
  return font.CreateFont(nHeight, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS,
                         CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, lpszFacename);
}

// The tools are const, but their members are references, so the view's own fonts are remade here.
void MakeScreenFonts(const ScreenTools& tools, std::int32_t clientHeight) {
  const game::ScreenFontHeights heights = game::FontHeights(clientHeight);
  MakeGameFont(tools.fontWelcome, heights.welcome, "Courier New Bold");
  MakeGameFont(tools.fontPanel, heights.panel, "Arial Bold");
  MakeGameFont(tools.fontNotice, heights.notice, "Arial Bold");
  MakeGameFont(tools.fontSmall, heights.small, "Arial");
}
