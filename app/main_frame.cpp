// The main frame's fixed style and its filter of non-client mouse messages.
#include "app/main_frame.h"

IMPLEMENT_DYNCREATE(CMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_NCLBUTTONDOWN()
ON_WM_NCRBUTTONDOWN()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_NCRBUTTONDBLCLK()
END_MESSAGE_MAP()

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.style = kMainFrameStyle;
  return TRUE;
}

void CMainFrame::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (nHitTest == HTMENU) CFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void CMainFrame::OnNcRButtonDown(UINT /*nHitTest*/, CPoint /*point*/) {}

void CMainFrame::OnNcLButtonDblClk(UINT /*nHitTest*/, CPoint /*point*/) {}

void CMainFrame::OnNcRButtonDblClk(UINT /*nHitTest*/, CPoint /*point*/) {}
