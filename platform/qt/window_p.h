// The Qt side of a CWnd: its widget, its retained surface and its timers.
#pragma once

#include <chrono>
#include <map>
#include <memory>

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include "platform/wnd.h"

class QDialog;
class WindowWidget;

struct CWnd::Window {
  explicit Window(CWnd& wnd) : owner(&wnd) {}

  // Remakes the surface when the widget's size or its screen's pixel ratio has changed, keeping
  // what fits and filling the rest white, and raises a paint request; makes the first surface of a
  // window once a CDC opens on it. Waits while a surface is open on the old one.
  void FollowClientSize();
  // Raises a paint request if the window is shown.
  void RequestPaint();
  // Called as the outermost surface opens: from now on the pixels may be written.
  void BeginFrame();
  // Called as the outermost open surface goes: shows the surface on the screen as one frame.
  void ShowFrame();
  // Called between events after a frame is shown: waits until the window system has read it, so
  // that the next frame's start (often a click's answer) need not wait for it.
  void AwaitFrameRead();
  // Puts this part of the surface on the screen again, as it is.
  void ShowAgain(const QRegion& region);
  // Lets go of the backing store once the widget is gone and no surface is open on it.
  void ReleaseStore();
  // Whether the screen may show the surface now: no surface is open on it.
  bool SurfaceShowable() const { return openSurfaces == 0; }

  CWnd* owner;                     // null once the window is destroyed
  WindowWidget* widget = nullptr;  // null once the window is destroyed
  // A child window's own backing store, whose image is the surface itself: what is drawn is what
  // the window system is given, with no copy in between. Top-level windows, which hold Qt's own
  // widgets (a menu bar), keep an image of their own that their paint event copies.
  std::unique_ptr<QBackingStore> store;
  // What the CDCs draw on, in device pixels at the screen's ratio (its devicePixelRatio), so that
  // text and fills are as sharp as the screen; null for an empty client area and until a CDC opens on it.
  QImage surface;
  bool drawnOn = false;            // a CDC has opened on the window: until then it has no surface
  QSize clientSize;                // the size the surface was made for, in logical pixels
  qreal pixelRatio = 1;            // the device pixels per logical pixel it was made for
  int openSurfaces = 0;
  std::chrono::steady_clock::time_point frameShown;  // when ShowFrame last handed the surface on
  bool resizeWaiting = false;      // the size changed while a surface was open
  bool nonClientPassed = false;    // the last non-client press reached default processing
  std::map<UINT_PTR, int> timers;  // timer id -> Qt timer id
  // Where the program's own popup menus lay over this top-level window lately: the window
  // system's exposes there only re-show the surface, as the menu saved what was beneath it.
  QRegion menuArea;
  // Whether the expose is all within menuArea; that part of menuArea is then used up.
  bool TakeMenuExpose(const QRegion& exposed);
};

// Runs the dialog's modal loop, in which the window system's timers and paint requests go on.
// Answers the dialog's result.
int RunModal(QDialog& dialog);

// Lets assistive technology read the windows as window_accessible.cpp tells; once, before the
// first window's interface is made.
void InstallWindowAccessibility();

// The main window's widget; null while there is none.
QWidget* MainWindowWidget();

// The widget of a window: turns Qt's input, show, resize, expose and timer events into the
// window's messages, and copies the surface to the screen. It never calls the game itself.
class WindowWidget final : public QWidget {
 public:
  WindowWidget(CWnd::Window& window, QWidget* parent);
  ~WindowWidget() override;
  void ForgetWindow() { m_pWindow = nullptr; }
  // A child window is painted on the screen by the layer alone, from its own backing store.
  QPaintEngine* paintEngine() const override;
  // The CWnd the widget stands for; null once the window is destroyed.
  CWnd* OwnerWnd() const { return m_pWindow != nullptr ? m_pWindow->owner : nullptr; }
  // A left press at a point of the widget, as the window's message.
  void TakeLeftPress(QPoint at, Qt::KeyboardModifiers modifiers);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchExposes();
  void RequestPaintOfTree();
  // Whether the expose, in this widget's coordinates, lies where the program's own popup menus
  // lay over its top-level window.
  bool IsOwnMenuExpose(const QRegion& exposed) const;

  CWnd::Window* m_pWindow;              // null once the window is destroyed
  QPointer<QWindow> m_pWatchedWindow;   // a top-level's window-system window
  bool m_bPaintAwaitsExpose = false;    // a show or resize asked for paint ahead of its expose
  bool m_bWasExposed = false;           // a child's window was on the screen at its last expose
};

// The layer's way into a CWnd's private parts.
struct WindowDispatch {
  static LRESULT Deliver(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return wnd.WindowProc(message, wParam, lParam);
  }
  static const std::shared_ptr<CWnd::Window>& WindowOf(const CWnd& wnd) { return wnd.m_pWindow; }
  // Cuts the CWnd from its window: its messages are dropped and its timers stopped. Answers the
  // widget, which the caller deletes unless Qt is deleting it already.
  static WindowWidget* Detach(CWnd& wnd);
};
