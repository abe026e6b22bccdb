// The game's font description.
#include "paint/screen_font.h"

BOOL MakeGameFont(CFont& font, int nHeight, const char* lpszFacename) {
  font.DeleteObject();
  return font.CreateFont(nHeight, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS,
                         CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, lpszFacename);
}
