// The framework's view: the child window of a frame that shows its document and takes the
// commands first.
#pragma once

#include "platform/cmdtarget.h"
#include "platform/gdi.h"
#include "platform/wnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd {
 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetParentFrame() const { return m_pFrame; }

  // Draws the view on a paint surface: called for every paint request of the window system,
  // through OnPaint and a CPaintDC.
  virtual void OnDraw(CDC* pDC) = 0;
  // Called once the view and its document are put together, and after New and Open: the default
  // gives the view the update of OnUpdate.
  virtual void OnInitialUpdate();
  // The document's news for its views: the default marks the whole view for repainting.
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  // The view first, then its document, then (by the frame) the frame and the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  friend class CFrameWnd;
  CDocument* m_pDocument = nullptr;
  CFrameWnd* m_pFrame = nullptr;
};
