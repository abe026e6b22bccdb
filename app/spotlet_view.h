// The game view: builds the game's state, binds the window's messages and the menu commands to the
// session's events, and carries out the session's requests for sound, timers and warnings.
#pragma once

#include <cstdint>

#include "paint/spotlet_screen.h"
#include "platform/cmdtarget.h"

class CSpotletView : public CSpotletScreen {
 public:
  CSpotletView();
  DECLARE_DYNCREATE(CSpotletView)

  // The session's requests that are not painting.
  void PlaySoundCue(std::int32_t number) override;
  bool StartTimer(std::int32_t id, std::int32_t periodMs) override;
  void StopTimer(std::int32_t id) override;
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
  afx_msg void OnUpdateSessionCommand(CCmdUI* pCmdUI);

  DECLARE_MESSAGE_MAP()
};
