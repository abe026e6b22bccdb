// The frame on a Qt top-level widget: window hints from the style, the menu bar and accelerators
// of its resource, the title, close requests, and keeping a frame without a sizing border maximised.
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/qt/close_signals_p.h"
#include "platform/qt/frame_accelerators_p.h"
#include "platform/qt/frame_menus_p.h"
#include "platform/qt/print_server_p.h"
#include "platform/qt/window_p.h"
#include "platform/resources.h"
#include "platform/winapp.h"

namespace {

// Only the buttons and menu the style asks for; where the window manager draws the frame, these
// are requests to it.
Qt::WindowFlags FlagsOfStyle(DWORD style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if ((style & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;
  if ((style & WS_MAXIMIZEBOX) != 0) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The non-client message of a mouse press or double click, or 0 for other buttons.
UINT NonClientMessageOf(const QMouseEvent& event) {
  const bool twice = event.type() == QEvent::MouseButtonDblClick;
  switch (event.button()) {
    case Qt::LeftButton: return twice ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN;
    case Qt::RightButton: return twice ? WM_NCRBUTTONDBLCLK : WM_NCRBUTTONDOWN;
    default: return 0;
  }
}

}  // namespace

struct CFrameWnd::Chrome final : public QObject {
  Chrome(CFrameWnd& frame, QWidget& widget, UINT nIDResource);
  void AddClient(QWidget& client);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnMenuBarMouse(QMouseEvent& event);
  void OnStateChange();
  void OnActivate();

  CFrameWnd& m_frame;
  QPointer<QWidget> m_pWidget;
  QPointer<QVBoxLayout> m_pLayout;
  const QObject* m_pMenuBar;  // only compared: events of a menu bar being destroyed still come by
  bool m_bKeepMaximized = false;  // shown maximised once, without a sizing border
};

CFrameWnd::Chrome::Chrome(CFrameWnd& frame, QWidget& widget, UINT nIDResource)
    : m_frame(frame), m_pWidget(&widget), m_pLayout(new QVBoxLayout(&widget)) {
  auto* menuBar = new QMenuBar(&widget);
  if (const MenuResource* menu = FindMenuResource(nIDResource)) new FrameMenus(frame, *menuBar, *menu);
  if (const AcceleratorResource* table = FindAcceleratorResource(nIDResource)) {
    new FrameAccelerators(frame, widget, *table);
  }
  m_pMenuBar = menuBar;
  m_pLayout->setContentsMargins(0, 0, 0, 0);
  m_pLayout->setSpacing(0);
  menuBar->setNativeMenuBar(false);  // in the window, above the view's client area
  m_pLayout->setMenuBar(menuBar);
  widget.installEventFilter(this);
  menuBar->installEventFilter(this);
}

void CFrameWnd::Chrome::AddClient(QWidget& client) {
  m_pLayout->addWidget(&client);
  m_pWidget->setFocusProxy(&client);
  client.setFocus();
}

bool CFrameWnd::Chrome::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pMenuBar &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    return OnMenuBarMouse(static_cast<QMouseEvent&>(*event));
  }
  if (watched != m_pWidget) return false;
  switch (event->type()) {
    case QEvent::Close:  // the window system's close request goes the way of WM_CLOSE
      event->ignore();
      m_frame.PostMessage(WM_CLOSE);
      return true;
    case QEvent::WindowStateChange:
      OnStateChange();
      return false;
    case QEvent::WindowActivate:
      OnActivate();
      return false;
    default:
      return false;
  }
}

// The press goes on to the menu bar only when the frame's handler gives it default processing.
bool CFrameWnd::Chrome::OnMenuBarMouse(QMouseEvent& event) {
  const UINT message = NonClientMessageOf(event);
  const std::shared_ptr<CWnd::Window> window = WindowDispatch::WindowOf(m_frame);
  if (message == 0 || window == nullptr) return false;
  window->nonClientPassed = false;
  const QPoint at = event.globalPosition().toPoint();
  m_frame.SendMessage(message, HTMENU, MAKELPARAM(at.x(), at.y()));
  return !window->nonClientPassed;
}

void CFrameWnd::Chrome::OnStateChange() {
  if ((m_frame.m_dwStyle & WS_THICKFRAME) != 0) return;
  const Qt::WindowStates state = m_pWidget->windowState();
  if ((state & Qt::WindowMaximized) != 0) {
    m_bKeepMaximized = true;
  } else if (m_bKeepMaximized && (state & Qt::WindowMinimized) == 0) {
    // Restored by the window system: maximised again once its change is over.
    QTimer::singleShot(0, m_pWidget, [widget = m_pWidget] {
      const Qt::WindowStates now = widget->windowState();
      if ((now & (Qt::WindowMaximized | Qt::WindowMinimized)) == 0) widget->setWindowState(now | Qt::WindowMaximized);
    });
  }
}

// An activated frame gives the keyboard to its view. A menu closed by the window's deactivation
// leaves the menu bar as the window's focus, where the view's keys would reach nothing.
void CFrameWnd::Chrome::OnActivate() {
  QWidget* client = m_pWidget->focusProxy();
  if (client != nullptr && m_pWidget->focusWidget() == m_pMenuBar && QApplication::activePopupWidget() == nullptr) {
    client->setFocus(Qt::ActiveWindowFocusReason);
  }
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  DestroyWindow();  // the frame's window and with it the view's
  m_pView.reset();
  m_pChrome.reset();
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if ((cs.style & FWS_ADDTOTITLE) != 0) cs.style |= FWS_PREFIXTITLE;
  return TRUE;
}

// A frame is always a top-level window: pParentWnd, an owner on other systems, is not used.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* /*pParentWnd*/, CCreateContext* pContext) {
  m_nIDResource = nIDResource;
  CREATESTRUCT cs;
  cs.style = dwDefaultStyle;
  if (!PreCreateWindow(cs)) return FALSE;
  m_dwStyle = cs.style;
  m_strTitle = AfxExtractSubString(AfxLoadString(nIDResource), 0);
  if (!Create(m_strTitle, 0, CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), nullptr)) return FALSE;
  QWidget& widget = *GetWindow()->widget;
  widget.setWindowFlags(FlagsOfStyle(m_dwStyle));
  if (cs.cx <= 0 || cs.cy <= 0) {  // the window system's default: most of the screen
    widget.resize(widget.screen()->availableGeometry().size() * 3 / 4);
  }
  m_pChrome = std::make_unique<Chrome>(*this, widget, nIDResource);
  if ((m_dwStyle & WS_MAXIMIZE) != 0) widget.setWindowState(Qt::WindowMaximized);
  SetIcon(LoadIcon(nIDResource), TRUE);
  return CreateView(pContext);
}

BOOL CFrameWnd::CreateView(CCreateContext* pContext) {
  if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return FALSE;
  std::unique_ptr<CObject> object(pContext->m_pNewViewClass->CreateObject());
  if (dynamic_cast<CView*>(object.get()) == nullptr) return FALSE;
  m_pView.reset(static_cast<CView*>(object.release()));
  m_pView->m_pFrame = this;
  m_pView->m_pDocument = pContext->m_pCurrentDoc;
  if (pContext->m_pCurrentDoc != nullptr) pContext->m_pCurrentDoc->m_pView = m_pView.get();
  CRect client;
  GetClientRect(&client);
  if (!m_pView->Create(nullptr, WS_CHILD | WS_VISIBLE, client, this)) return FALSE;
  m_pChrome->AddClient(*m_pView->GetWindow()->widget);
  return TRUE;
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pView != nullptr ? m_pView->GetDocument() : nullptr; }

void CFrameWnd::InitialUpdateFrame(CDocument* /*pDoc: the view's own*/, BOOL bMakeVisible) {
  if (m_pView != nullptr) m_pView->OnInitialUpdate();
  if (bMakeVisible) {
    int nCmdShow = -1;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) nCmdShow = std::exchange(app->m_nCmdShow, -1);
    ActivateFrame(nCmdShow);
  }
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  if (!HasWindow()) return;
  const bool hidden = GetWindow()->widget->isHidden();
  if (nCmdShow == -1) {
    if (!hidden) return;
    nCmdShow = SW_SHOW;
  }
  // Shown plainly, a frame made maximised stays so.
  if (nCmdShow == SW_SHOWNORMAL && (m_dwStyle & WS_MAXIMIZE) != 0) nCmdShow = SW_SHOW;
  ShowWindow(nCmdShow);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  const CDocument* document = GetActiveDocument();
  if (!bAddToTitle || (m_dwStyle & FWS_ADDTOTITLE) == 0 || document == nullptr) {
    SetWindowText(m_strTitle);
  } else if ((m_dwStyle & FWS_PREFIXTITLE) != 0) {
    SetWindowText(document->GetTitle() + CString(" - ") + m_strTitle);
  } else {
    SetWindowText(m_strTitle + CString(" - ") + document->GetTitle());
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
  if (m_pView != nullptr && m_pView->OnCmdMsg(nID, nCode, pExtra)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra) ? TRUE : FALSE;
}

void CFrameWnd::OnClose() {
  // Asked while a print command waits for the print server: closed once that command has ended.
  if (print_server::CutWait()) {
    RequestMainWindowClose();
    return;
  }
  CWinApp* app = AfxGetApp();
  const bool mainFrame = app != nullptr && app->m_pMainWnd == this;
  DestroyWindow();
  if (mainFrame) {
    app->m_pMainWnd = nullptr;
    QCoreApplication::exit(0);
  }
}
