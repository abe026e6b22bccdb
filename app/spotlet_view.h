// The game view: owns the game session, its brushes, fonts and texts; binds the window's messages
// and the menu commands to the session's events; and carries out the session's requests, painting
// through the painters of paint/.
#pragma once

#include <cstdint>

#include "game/session.h"
#include "paint/screen_tools.h"
#include "platform/cmdtarget.h"
#include "platform/cstring.h"
#include "platform/ctime.h"
#include "platform/gdi.h"
#include "platform/view.h"

class CSpotletView : public CView, public game::SessionHost {
 public:
  CSpotletView();
  DECLARE_DYNCREATE(CSpotletView)

  // Measures the client area, rebuilds the caption and the screen fonts, and repaints by state.
  void OnDraw(CDC* pDC) override;
  // Paints the welcome screen on pDC.
  void DrawWelcome(CDC* pDC);
  // Rebuilds the caption line from the clock and puts it into the main window's title.
  void UpdateCaption();

  // Printing the past scores: the standard preparation, nothing to begin or end, and the page
  // drawn from the job's printable area.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // The session's requests.
  void PlaySoundCue(std::int32_t number) override;
  bool StartTimer(std::int32_t id, std::int32_t periodMs) override;
  void StopTimer(std::int32_t id) override;
  // Paints a round screen, or the game-over screen, on a client surface of its own.
  void PaintRound(std::int32_t advance) override;
  // Paints the welcome screen on a client surface of its own.
  void DrawWelcome() override;
  void ShowWarning(const char* text, const char* title) override;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  // Colour choices by index: the Normal and the Hard command of one index share a handler.
  afx_msg void OnColorRed();
  afx_msg void OnColorBlue();
  afx_msg void OnColorPurple();
  afx_msg void OnColorBlack();
  afx_msg void OnDifficultyNormal();
  afx_msg void OnDifficultyHard();
  // Enables print, preview, colour and difficulty commands exactly when the session allows them.
  afx_msg void OnUpdateGameCommand(CCmdUI* pCmdUI);

  // The brushes, fonts and scratch texts below, lent to the painters.
  ScreenTools Tools();

  game::GameSession m_game;  // the session's fields, the round's layout and dot, the generator

  CBrush m_brWhite;
  CBrush m_brWelcome;
  CBrush m_brPanel;
  CBrush m_brSwatch;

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

  DECLARE_MESSAGE_MAP()
};
