// The main frame: maximised with a caption only, so the player cannot move, size, minimise or
// restore it; clicks on its caption are dropped.
#pragma once

#include "platform/frame.h"

class CMainFrame : public CFrameWnd {
 public:
  DECLARE_DYNCREATE(CMainFrame)
  ~CMainFrame() override;

  // The base's work, then the style replaced by WS_MAXIMIZE | WS_CAPTION | FWS_ADDTOTITLE.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  // Default processing only for a press on the menu bar, so the menu opens and nothing drags.
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  // Dropped: no window menu, no restore by double click.
  afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonDblClk(UINT nHitTest, CPoint point);

  DECLARE_MESSAGE_MAP()
};

inline constexpr DWORD kMainFrameStyle = WS_MAXIMIZE | WS_CAPTION | FWS_ADDTOTITLE;
static_assert(kMainFrameStyle == 0x01C08000);
