// The framework's view: the child window of a frame that shows its document and takes the
// commands first.
#pragma once

#include "platform/cmdtarget.h"
#include "platform/gdi.h"
#include "platform/print.h"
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

  // Printing, in the order the print loop and the preview call them. The defaults: prepare with
  // DoPreparePrinting; begin and end do nothing; OnPrepareDC ends a job without a page count
  // after page 1; OnPrint draws the view with OnDraw.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  // pInfo is null for a screen surface.
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

  // The standard preparation. Print: the print dialog, whose Cancel answers FALSE. Preview and
  // direct printing: the printer chosen for this run, or the default printer, and the dialog
  // only when there is none. FALSE when no printer can be had.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);

  // The print loop, for ID_FILE_PRINT (with the print dialog) and ID_FILE_PRINT_DIRECT (without).
  // While it runs the main window is disabled, a status window offers Cancel and the messages
  // that arrive between its steps are handled. Printer errors are reported in a message box, or,
  // when printing from the command line, on standard error.
  afx_msg void OnFilePrint();
  // The print preview in place of the view inside its frame, until its Close.
  afx_msg void OnFilePrintPreview();

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  friend class CFrameWnd;
  CDocument* m_pDocument = nullptr;
  CFrameWnd* m_pFrame = nullptr;
};
