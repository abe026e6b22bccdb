// The repaint of the view and the welcome screen.
#include "game/layout.h"
#include "paint/screen_font.h"
#include "paint/screen_rect.h"
#include "paint/spotlet_screen.h"
#include "platform/wnd.h"

void CSpotletScreen::OnDraw(CDC* pDC) {
  GetClientRect(&m_rcClient);
  UpdateCaption();
  const game::ScreenFontHeights heights = game::FontHeights(m_rcClient.bottom);
  MakeGameFont(m_fontWelcome, heights.welcome, "Courier New Bold");
  MakeGameFont(m_fontPanel, heights.panel, "Arial Bold");
  MakeGameFont(m_fontNotice, heights.notice, "Arial Bold");
  MakeGameFont(m_fontSmall, heights.small, "Arial");

  CDC* const pOuterPaintDC = m_pPaintDC;  // a paint nested in a message box's loop restores it
  m_pPaintDC = pDC;
  m_game.OnRepaint(*this);
  m_pPaintDC = pOuterPaintDC;
}

void CSpotletScreen::DrawWelcome() {
  if (m_pPaintDC != nullptr) {
    DrawWelcome(m_pPaintDC);
    return;
  }
  CClientDC dc(this);
  DrawWelcome(&dc);
}

void CSpotletScreen::DrawWelcome(CDC* pDC) {
  pDC->SetBkMode(TRANSPARENT);
  pDC->FillRect(&m_rcClient, &m_brWelcome);
  CRect textRect = ToCRect(game::WelcomeTextRect(ToGameRect(m_rcClient)));
  pDC->SelectObject(&m_fontWelcome);
  pDC->DrawText(m_strWelcome, -1, &textRect, DT_WORDBREAK);
  m_game.ResetCounters();
}
