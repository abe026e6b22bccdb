// Windows: a retained client surface per window, its drawing surfaces, paint requests, timers,
// titles and message boxes, with the message order of the window system the game was made for.
//
// Messages reach WindowProc one at a time on the user-interface thread. Mouse and key input is
// handled first, in the order it came; then a window's paint request (WM_PAINT), raised by its first
// show, a change of its client size, Invalidate, or an expose after it was hidden, minimised or
// covered, and coalesced; then timer expiries (WM_TIMER), at most one pending per timer. Showing the
// surface on the screen never raises a paint request. Messages of a destroyed window are dropped.
// The default WindowProc calls the handler of the class's message map, else DefWindowProc.
#pragma once

#include <chrono>
#include <memory>

#include "platform/cmdtarget.h"
#include "platform/gdi.h"
#include "platform/windef.h"

class CWnd : public CCmdTarget {
 public:
  CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd();

  // Makes the window: top-level when pParentWnd is null, else a child at rect in the parent's
  // client area. WS_VISIBLE shows it at once.
  BOOL Create(const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0);
  BOOL DestroyWindow();
  bool HasWindow() const { return m_pWindow != nullptr; }

  BOOL ShowWindow(int nCmdShow);
  // Handles the pending paint requests of the window and then of its child windows now.
  void UpdateWindow();
  void Invalidate(BOOL bErase = TRUE);
  // For a child, its rectangle in the parent's client area. A change of size raises a paint request
  // whatever bRepaint says, since the surface is remade at the new size.
  void MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);
  void GetClientRect(RECT* lpRect) const;

  void SetWindowText(const char* lpszString);
  // Copies the title, cut to nMaxCount - 1 characters and terminated; answers its length.
  int GetWindowText(char* lpszStringBuf, int nMaxCount) const;
  void SetIcon(HICON hIcon, BOOL bBigIcon);
  // What assistive technology reads for the window: a short name and a longer description of
  // what it shows now. A change of either is announced; the same texts again announce nothing.
  void SetAccessibleText(const char* lpszName, const char* lpszDescription);

  // Starts or restarts a repeating timer whose expiries arrive as WM_TIMER with the id; answers
  // the id, or 0 when it cannot be started (a running timer of that id then runs on). Restarting
  // keeps an expiry already pending.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
  // Stops the timer; no expiry of it arrives afterwards.
  BOOL KillTimer(UINT_PTR nIDEvent);

  // A modal message box owned by this window, with an OK button, or Yes and No for MB_YESNO (No
  // the default with MB_DEFBUTTON2; Esc and the close box answer No); timers and paint requests
  // go on while it is open. Answers IDOK, IDYES or IDNO.
  int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

  // When the window's last frame (its outermost surface released) was handed to the window
  // system, on the steady clock; the clock's epoch before the first.
  std::chrono::steady_clock::time_point GetFrameShownTime() const;

  // Queues a message behind the input that has come already.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Hands the message to WindowProc now and answers its result.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // The window's handle (on this layer, its widget), for a window of another of the program's
  // libraries to be owned by it; null without a window.
  HWND GetSafeHwnd() const;

  struct Window;  // the window-system window behind it, kept by the layer's sources
  Window* GetWindow() const { return m_pWindow.get(); }

 protected:
  // Receives every message of the window: WM_COMMAND runs the command as ExecuteCommand does,
  // other messages go to the message map's handler, or else to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // What the window system does: WM_PAINT clears the paint request, WM_CLOSE destroys the window,
  // a non-client mouse press reaches the window system's own part (a menu bar opens).
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // The default handling of a non-client left press.
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);

 private:
  friend struct WindowDispatch;
  // Shared with the drawing surfaces open on it, which may outlive the window.
  std::shared_ptr<Window> m_pWindow;
};

// When the message being handled was queued, on the steady clock: for input, when it came from the
// window system. Outside any queued message, now.
std::chrono::steady_clock::time_point AfxGetMessageTime();

// Holds a window's surface open around a drawing surface on it: taken before the CDC is made and
// given back after the CDC is gone, so the finished frame is what reaches the screen.
class WindowSurfaceHold {
 protected:
  explicit WindowSurfaceHold(CWnd* pWnd);
  ~WindowSurfaceHold();
  WindowSurfaceHold(const WindowSurfaceHold&) = delete;
  WindowSurfaceHold& operator=(const WindowSurfaceHold&) = delete;

  // The CDC's surface: over this hold's own view of the window's pixels, so that surfaces open
  // on one window at once each have a painter.
  std::unique_ptr<CDC::Surface> MakeSurface();

  std::shared_ptr<CWnd::Window> m_pHeldWindow;  // null for a CWnd without a window

 private:
  struct PixelView;  // kept by the layer's sources
  std::unique_ptr<PixelView> m_pPixels;
};

// Draws at once into the window's retained surface. When the outermost surface of a window is
// released, the surface is shown on the screen as one frame.
class CClientDC : private WindowSurfaceHold, public CDC {
 public:
  explicit CClientDC(CWnd* pWnd);
};

// The surface of a WM_PAINT handler: the same as CClientDC over the whole client area; making it
// clears the window's paint request.
class CPaintDC : private WindowSurfaceHold, public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
};
