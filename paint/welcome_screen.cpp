// The welcome screen: a pink client area and the welcome text in the fixed-pitch welcome face.
#include "paint/welcome_screen.h"

#include "game/layout.h"
#include "paint/field_texture.h"
#include "paint/screen_rect.h"

void PaintWelcomeScreen(CDC& dc, const game::WelcomeScreen& screen, const CString& text, const ScreenTools& tools) {
  dc.SetBkMode(TRANSPARENT);
  const CRect client = ToCRect(screen.client);
  dc.FillRect(&client, &tools.brWelcome);
  CRect textRect = ToCRect(screen.textBox);
  dc.SelectObject(&tools.fontWelcome);
  dc.DrawText(text, -1, &textRect, DT_WORDBREAK);
  // The first round of this size then finds its field's picture made.
  PrepareFieldPicture(game::ComputeLayout(screen.client).field, tools.brWhite.GetColor());
}
