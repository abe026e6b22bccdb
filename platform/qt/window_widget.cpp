// The widget behind a window: Qt's input, show, resize, expose and timer events go in, the
// window's messages and paint requests come out; its paint event only shows the surface again.
#include <utility>

#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimerEvent>

#include "platform/qt/message_queue_p.h"
#include "platform/qt/virtual_key_p.h"
#include "platform/qt/window_p.h"

namespace {

// A key message's lParam: a repeat count of 1, and bit 30 when the key was down already.
LPARAM KeyDataOf(const QKeyEvent& event) {
  constexpr LPARAM kWasDown = LPARAM{1} << 30;
  return 1 | (event.isAutoRepeat() ? kWasDown : 0);
}

// The part of the window an expose uncovered. Qt keeps the region for its own repaint only.
QRegion ExposedRegion(const QEvent& event) {
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  return static_cast<const QExposeEvent&>(event).region();
  QT_WARNING_POP
}

WPARAM MouseKeysOf(Qt::KeyboardModifiers modifiers) {
  WPARAM keys = MK_LBUTTON;
  if ((modifiers & Qt::ShiftModifier) != 0) keys |= MK_SHIFT;
  if ((modifiers & Qt::ControlModifier) != 0) keys |= MK_CONTROL;
  return keys;
}

// A child is a window of its own in the window system, its frames given to it without a copy,
// only where the window system shows them by themselves. Under Wayland a child window is a
// subsurface, whose frames wait for its parent's: there the child is drawn into its top-level.
bool ChildWindowsOfTheirOwn() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

WindowWidget::WindowWidget(CWnd::Window& window, QWidget* parent) : QWidget(parent), m_pWindow(&window) {
  InstallWindowAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint event covers every pixel
  setFocusPolicy(Qt::StrongFocus);
  if (parent != nullptr && ChildWindowsOfTheirOwn()) {  // a window of its own, painted from its own store
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    winId();
  }
}

WindowWidget::~WindowWidget() {
  // Deleted by Qt along with its parent: the CWnd loses its window as well.
  if (m_pWindow == nullptr || m_pWindow->owner == nullptr) return;
  const std::shared_ptr<CWnd::Window> window = WindowDispatch::WindowOf(*m_pWindow->owner);
  WindowDispatch::Detach(*window->owner);
  window->ReleaseStore();  // before the window-system window it shows on goes
}

QPaintEngine* WindowWidget::paintEngine() const {
  return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  // While a surface is open the screen keeps the last frame it was given (the paint is opaque,
  // so Qt leaves those pixels alone): a half-drawn surface is never shown.
  if (m_pWindow != nullptr && !m_pWindow->SurfaceShowable()) return;
  if (m_pWindow != nullptr && m_pWindow->store != nullptr) {
    m_pWindow->ShowAgain(event->region());  // the store holds the frame: no copy, no OnDraw
    return;
  }
  if (testAttribute(Qt::WA_PaintOnScreen)) return;  // an empty child: nothing to show
  QPainter painter(this);
  const QImage* surface = m_pWindow != nullptr ? &m_pWindow->surface : nullptr;
  if (surface == nullptr || surface->isNull() || m_pWindow->clientSize != size()) painter.fillRect(rect(), Qt::white);
  if (surface != nullptr && !surface->isNull()) painter.drawImage(0, 0, *surface);
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window system exposes a window after resizing it; this resize's paint request covers that.
  if (isVisible()) m_bPaintAwaitsExpose = true;
  if (m_pWindow != nullptr) m_pWindow->FollowClientSize();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Some window systems expose a child window they move; the move asks for no paint.
  if (!isWindow() && isVisible()) m_bPaintAwaitsExpose = true;
}

bool WindowWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // On a screen of another pixel density the surface is remade at its ratio and repainted.
  if (event->type() == QEvent::ScreenChangeInternal && m_pWindow != nullptr) m_pWindow->FollowClientSize();
  return handled;
}

void WindowWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (isWindow()) {
    WatchExposes();
    m_bPaintAwaitsExpose = true;  // the expose that follows the show asks for no second paint
    RequestPaintOfTree();
  } else if (m_pWindow != nullptr) {
    WatchExposes();  // a child is a window of its own in the window system, uncovered on its own
    m_pWindow->RequestPaint();
  }
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) TakeLeftPress(event->position().toPoint(), event->modifiers());
}

void WindowWidget::TakeLeftPress(QPoint at, Qt::KeyboardModifiers modifiers) {
  if (m_pWindow == nullptr) return;
  message_queue::Post(m_pWindow, WM_LBUTTONDOWN, MouseKeysOf(modifiers), MAKELPARAM(at.x(), at.y()));
}

// The second press of a double click is a press like the first.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  const UINT virtualKey = VirtualKeyOf(event->key());
  if (virtualKey == 0 || m_pWindow == nullptr) {
    event->ignore();
    return;
  }
  message_queue::Post(m_pWindow, WM_KEYDOWN, virtualKey, KeyDataOf(*event));
}

void WindowWidget::timerEvent(QTimerEvent* event) {
  if (m_pWindow != nullptr) {
    for (const auto& [id, qtTimerId] : m_pWindow->timers) {
      if (qtTimerId == event->timerId()) {
        message_queue::RaiseExpiry(m_pWindow, id);
        return;
      }
    }
  }
  QWidget::timerEvent(event);
}

// Tab is a key of the game, not a move of the focus.
bool WindowWidget::focusNextPrevChild(bool /*next*/) { return false; }

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pWatchedWindow && event->type() == QEvent::Expose) {
    // Where our own menu lay, the repaint of the exposed part shows the surface again.
    const bool menuOnly = IsOwnMenuExpose(ExposedRegion(*event));
    if (isWindow()) {
      const bool covered = std::exchange(m_bPaintAwaitsExpose, false);
      if (!covered && !menuOnly && m_pWatchedWindow->isExposed()) RequestPaintOfTree();
    } else {
      // A child's expose asks for paint when it was on the screen already (another window
      // uncovered it); the one that puts it on the screen follows a show, which asked already,
      // and the one after a resize or a move is covered by the paint that asked for.
      const bool wasExposed = std::exchange(m_bWasExposed, m_pWatchedWindow->isExposed());
      const bool covered = std::exchange(m_bPaintAwaitsExpose, false);
      if (wasExposed && m_bWasExposed && !covered && !menuOnly) RequestPaintOfTree();
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool WindowWidget::IsOwnMenuExpose(const QRegion& exposed) const {
  auto* top = dynamic_cast<WindowWidget*>(window());
  if (top == nullptr || top->m_pWindow == nullptr) return false;
  return top->m_pWindow->TakeMenuExpose(exposed.translated(mapTo(top, QPoint())));
}

void WindowWidget::WatchExposes() {
  QWindow* handle = windowHandle();
  if (handle == m_pWatchedWindow) return;
  if (m_pWatchedWindow != nullptr) m_pWatchedWindow->removeEventFilter(this);
  m_pWatchedWindow = handle;
  if (handle != nullptr) handle->installEventFilter(this);
}

void WindowWidget::RequestPaintOfTree() {
  if (m_pWindow != nullptr) m_pWindow->RequestPaint();
  for (QObject* child : children()) {
    if (auto* childWindow = dynamic_cast<WindowWidget*>(child)) childWindow->RequestPaintOfTree();
  }
}
