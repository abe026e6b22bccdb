// The welcome screen: a pink client area and the welcome text in the fixed-pitch welcome face.
#include "paint/welcome_screen.h"

#include "game/layout.h"
#include "paint/screen_rect.h"

void PaintWelcomeScreen(CDC& dc, const game::GameSession& game, const CString& text, const ScreenTools& tools) {
  dc.SetBkMode(TRANSPARENT);
  const CRect client = ToCRect(game.m_rcClient);
  dc.FillRect(&client, &tools.brWelcome);
  CRect textRect = ToCRect(game::WelcomeTextRect(game.m_rcClient));
  dc.SelectObject(&tools.fontWelcome);
  dc.DrawText(text, -1, &textRect, DT_WORDBREAK);
}
