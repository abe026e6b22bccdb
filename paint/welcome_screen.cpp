// The welcome screen: a pink client area and the welcome text in the fixed-pitch welcome face.
#include "paint/welcome_screen.h"

#include "paint/screen_rect.h"

void PaintWelcomeScreen(CDC& dc, const game::WelcomeScreen& screen, const CString& text, const ScreenTools& tools) {
  dc.SetBkMode(TRANSPARENT);
  const CRect client = ToCRect(screen.client);
  dc.FillRect(&client, &tools.brWelcome);
  CRect textRect = ToCRect(screen.textBox);
  dc.SelectObject(&tools.fontWelcome);
  dc.DrawText(text, -1, &textRect, DT_WORDBREAK);
}
