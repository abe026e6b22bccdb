// The drawing half of the game view: its members, the round and welcome screens, the repaint and
// the caption line. The view in app/ adds construction, the message map and the host's other requests.
#pragma once

#include <cstdint>

#include "game/field.h"
#include "game/session.h"
#include "platform/cstring.h"
#include "platform/ctime.h"
#include "platform/gdi.h"
#include "platform/view.h"

class CSpotletScreen : public CView, public game::SessionHost {
 public:
  // Paints a round screen, or the game-over screen, on a client surface of its own.
  void PaintRound(std::int32_t advance) override;
  // Measures the client area, rebuilds the caption and the screen fonts, and repaints by state.
  void OnDraw(CDC* pDC) override;
  // Paints the welcome screen on pDC and resets the round counters.
  void DrawWelcome(CDC* pDC);
  // The session's request: on the paint's own surface during OnDraw, else on a client surface.
  void DrawWelcome() override;
  // Rebuilds the caption line from the clock and puts it into the main window's title.
  void UpdateCaption();

 protected:
  CSpotletScreen() = default;

  game::GameSession m_game;

  CRect m_rcClient;
  CRect m_rcField;
  CRect m_rcPanel;
  CRect m_rcRoundLabel;
  CRect m_rcScoreValue;
  CRect m_rcScoreLabel;
  CRect m_rcScoreRow;
  CRect m_rcSwatch;

  CBrush m_brWhite;
  CBrush m_brWelcome;
  CBrush m_brPanel;
  CBrush m_brSwatch;

  std::int32_t m_nDotX = game::kNoDot.x;
  std::int32_t m_nDotY = game::kNoDot.y;

  CFont m_fontWelcome;
  CFont m_fontPanel;
  CFont m_fontSmall;
  CFont m_fontPrint;
  CFont m_fontNotice;

  CString m_strWelcome;
  CString m_strCaption;
  CString m_strTime;
  CTime m_timeNow;

  char m_szText[124] = {};
  char m_szNumber[104] = {};

  game::GameRandom m_random;

 private:
  void PaintGameOver(CDC& dc);
  void PaintPastScores(CDC& dc);

  CDC* m_pPaintDC = nullptr;  // the surface of the OnDraw running now, if any
};
