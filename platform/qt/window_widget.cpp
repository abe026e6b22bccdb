// The widget behind a window: Qt's input, show, resize, expose and timer events go in, the
// window's messages and paint requests come out; its paint event only shows the surface again.
#include <utility>

#include <QKeyEvent>
#include <QMoveEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimerEvent>

#include "platform/qt/message_queue_p.h"
#include "platform/qt/window_p.h"

namespace {

static_assert(Qt::Key_A == 'A' && Qt::Key_Z == 'Z' && Qt::Key_0 == '0' && Qt::Key_9 == '9',
              "letters and digits have the same codes as their virtual keys");

// The virtual-key code of a Qt key, or 0 for a key the game is never told of.
UINT VirtualKeyOf(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<UINT>(key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

// A key message's lParam: a repeat count of 1, and bit 30 when the key was down already.
LPARAM KeyDataOf(const QKeyEvent& event) {
  constexpr LPARAM kWasDown = LPARAM{1} << 30;
  return 1 | (event.isAutoRepeat() ? kWasDown : 0);
}

WPARAM MouseKeysOf(const QMouseEvent& event) {
  WPARAM keys = MK_LBUTTON;
  if ((event.modifiers() & Qt::ShiftModifier) != 0) keys |= MK_SHIFT;
  if ((event.modifiers() & Qt::ControlModifier) != 0) keys |= MK_CONTROL;
  return keys;
}

}  // namespace

WindowWidget::WindowWidget(CWnd::Window& window, QWidget* parent) : QWidget(parent), m_pWindow(&window) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint event covers every pixel
  setFocusPolicy(Qt::StrongFocus);
  if (parent != nullptr) {  // a window of its own in the window system, painted from its own store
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
  if (surface == nullptr || m_pWindow->clientSize != size()) painter.fillRect(rect(), Qt::white);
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
  if (event->button() != Qt::LeftButton || m_pWindow == nullptr) return;
  const QPoint at = event->position().toPoint();
  message_queue::Post(m_pWindow, WM_LBUTTONDOWN, MouseKeysOf(*event), MAKELPARAM(at.x(), at.y()));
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
    if (isWindow()) {
      const bool covered = std::exchange(m_bPaintAwaitsExpose, false);
      if (!covered && m_pWatchedWindow->isExposed()) RequestPaintOfTree();
    } else {
      // A child's expose asks for paint when it was on the screen already (another window
      // uncovered it); the one that puts it on the screen follows a show, which asked already,
      // and the one after a resize or a move is covered by the paint that asked for.
      const bool wasExposed = std::exchange(m_bWasExposed, m_pWatchedWindow->isExposed());
      const bool covered = std::exchange(m_bPaintAwaitsExpose, false);
      if (wasExposed && m_bWasExposed && !covered) RequestPaintOfTree();
    }
  }
  return QWidget::eventFilter(watched, event);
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
