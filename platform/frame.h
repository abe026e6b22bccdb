// The framework's main frame: a top-level window with a menu bar whose client area is its view.
#pragma once

#include <memory>

#include "platform/cmdtarget.h"
#include "platform/cstring.h"
#include "platform/view.h"
#include "platform/wnd.h"

class CDocument;
class CView;
struct CCreateContext;

// Frame styles.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
inline constexpr DWORD FWS_PREFIXTITLE = 0x00040000;

// The creation parameters a frame may change before its window is made.
struct CREATESTRUCT {
  DWORD style = 0;
  DWORD dwExStyle = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// A top-level window whose client is its view, below a menu bar. A close request of the window
// system arrives as WM_CLOSE; closing the main frame ends the message loop. Without WS_SYSMENU it
// has no close box or window menu, without WS_MINIMIZEBOX or WS_MAXIMIZEBOX no such box, and
// without WS_THICKFRAME it cannot be sized: once maximised it is maximised again whenever the
// window system restores it. A press on the menu bar is WM_NCLBUTTONDOWN with HTMENU, and the menu
// bar opens only when default processing gets it.
class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Makes the top-level window with the style (after PreCreateWindow), hidden, with the icon of
  // the resource id, the title from its string's first substring and the view of the context as
  // its client; WS_MAXIMIZE makes it show maximised.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // The style the window was made with.
  DWORD GetStyle() const { return m_dwStyle; }

  CView* GetActiveView() const { return m_pView.get(); }
  CDocument* GetActiveDocument() const;
  // Gives the view its initial update, writes the title and, when bMakeVisible, shows the frame:
  // the main frame's first show uses the show state the program was started with.
  void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  // Shows the frame with the show command (-1: as it is, shown).
  virtual void ActivateFrame(int nCmdShow = -1);
  // Writes the framework's title: the template's window title, " - ", the document's title.
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  // The view, then the frame itself, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

 protected:
  // The close request: the main frame's window is destroyed and the message loop ends.
  afx_msg void OnClose();

  DECLARE_MESSAGE_MAP()

 private:
  struct Chrome;  // the window-system parts around the view, kept by the layer's sources
  BOOL CreateView(CCreateContext* pContext);

  std::unique_ptr<CView> m_pView;
  std::unique_ptr<Chrome> m_pChrome;
  CString m_strTitle;
  DWORD m_dwStyle = 0;
  UINT m_nIDResource = 0;
};
