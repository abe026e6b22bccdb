// CWnd on Qt widgets: making and destroying windows, showing and moving them, titles, icons,
// timers, posted messages and message boxes.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include "platform/qt/icon_p.h"
#include "platform/qt/message_queue_p.h"
#include "platform/qt/test_seams_p.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace {

// The MB_ICON..., button and default-button bits of a message box type.
constexpr UINT kMessageBoxIconBits = 0xF0;
constexpr UINT kMessageBoxButtonBits = 0x0F;
// Each mask picks its own hex digit: a type of 0x124 splits into icon 0x20, buttons 0x04 and
// default button 0x100.
constexpr UINT kMessageBoxDefaultBits = 0xF00;

// The two icons named here are shown; a type with other icon bits, or none, gets a box without an
// icon.
QMessageBox::Icon MessageBoxIcon(UINT nType) {
  switch (nType & kMessageBoxIconBits) {
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

// The CWnd must still have its window. The local pointer keeps the Window alive while the CWnd's
// own pointer is already empty, so whatever runs from here on finds the CWnd without a window.
WindowWidget* WindowDispatch::Detach(CWnd& wnd) {
  const std::shared_ptr<CWnd::Window> window = std::move(wnd.m_pWindow);
  message_queue::Forget(window.get());
  window->owner = nullptr;
  WindowWidget* widget = std::exchange(window->widget, nullptr);
  // The map holds Qt's ids, which belong to this widget, so they are stopped while it still
  // exists.
  for (const auto& [id, qtTimerId] : window->timers) widget->killTimer(qtTimerId);
  window->timers.clear();
  widget->ForgetWindow();
  return widget;
}

CWnd::CWnd() = default;

// If Qt deleted the widget first, along with its parent, the widget's destructor has already
// detached this CWnd and the call does nothing.
CWnd::~CWnd() { DestroyWindow(); }

// Each refusal comes before anything is made, so a FALSE leaves the CWnd as it was.
BOOL CWnd::Create(const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT /*nID*/) {
  if (m_pWindow != nullptr) {
    qWarning("CWnd::Create: the window exists already");
    return FALSE;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    qWarning("CWnd::Create: no application object has been made yet");
    return FALSE;
  }
  QWidget* parentWidget = nullptr;
  if (pParentWnd != nullptr) {
    if (pParentWnd->m_pWindow == nullptr) {
      qWarning("CWnd::Create: the parent window does not exist");
      return FALSE;
    }
    parentWidget = pParentWnd->m_pWindow->widget;
  }

  auto window = std::make_shared<Window>(*this);
  window->widget = new WindowWidget(*window, parentWidget);
  // Set before the geometry and the show, whose events and handlers may look for the window
  // through its CWnd.
  m_pWindow = window;
  const CRect area(rect);
  // A top-level window with an empty rectangle keeps the size and place Qt picks; a child takes
  // its rectangle even when empty. A negative extent counts as 0: left 50 and right 20 give width
  // 0, not -30.
  if (parentWidget != nullptr || !area.IsRectEmpty()) {
    window->widget->setGeometry(area.left, area.top, std::max(area.Width(), 0), std::max(area.Height(), 0));
  }
  window->widget->setWindowTitle(TextFromBytes(lpszWindowName));
  // No CDC has opened yet, so this records the size and pixel ratio without making any pixels.
  window->FollowClientSize();
  if ((dwStyle & WS_VISIBLE) != 0) {
    window->widget->show();
  } else if (parentWidget != nullptr) {
    window->widget->hide();  // else Qt would show it along with its parent
  }
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (m_pWindow == nullptr) return FALSE;
  // Detaching first makes the widget's destructor find no window and leave at once. The delete
  // also takes the child widgets, whose destructors detach their own CWnds; those objects live on
  // without a window.
  delete WindowDispatch::Detach(*this);
  return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (m_pWindow == nullptr) return FALSE;
  QWidget* widget = m_pWindow->widget;
  // Tells whether the window itself was hidden: a child not hidden on its own counts as visible
  // even while its parent is hidden.
  const BOOL wasVisible = widget->isHidden() ? FALSE : TRUE;
  const bool topLevel = widget->isWindow();
  switch (nCmdShow) {
    case SW_HIDE:
      widget->hide();
      break;
    case SW_SHOWMINIMIZED:
      // Minimized, maximized and normal are states of a top-level window; a child is just shown.
      topLevel ? widget->showMinimized() : widget->show();
      break;
    case SW_SHOWMAXIMIZED:
      topLevel ? widget->showMaximized() : widget->show();
      break;
    case SW_SHOWNORMAL:
      topLevel ? widget->showNormal() : widget->show();
      break;
    default:
      widget->show();
      break;
  }
  return wasVisible;
}

// Paints now instead of waiting for the queue: this window first, if a request is pending, then
// its children in the same way.
void CWnd::UpdateWindow() {
  if (m_pWindow == nullptr) return;
  if (message_queue::TakePaintRequest(m_pWindow.get())) WindowProc(WM_PAINT, 0, 0);
  if (m_pWindow == nullptr) return;  // the handler destroyed the window
  // A paint handler may destroy any of these widgets, so the children are listed beforehand by
  // pointers that turn null when their widget goes.
  QList<QPointer<WindowWidget>> children;
  for (QObject* child : m_pWindow->widget->children()) {
    if (auto* childWidget = dynamic_cast<WindowWidget*>(child)) children.append(childWidget);
  }
  for (const QPointer<WindowWidget>& child : children) {
    if (!child.isNull() && child->OwnerWnd() != nullptr) child->OwnerWnd()->UpdateWindow();
  }
}

void CWnd::Invalidate(BOOL /*bErase: the retained surface keeps its content either way*/) {
  if (m_pWindow != nullptr) m_pWindow->RequestPaint();
}

void CWnd::MoveWindow(const RECT& rect, BOOL /*bRepaint*/) {
  if (m_pWindow == nullptr) return;
  const CRect area(rect);
  m_pWindow->widget->setGeometry(area.left, area.top, std::max(area.Width(), 0), std::max(area.Height(), 0));
  // A hidden widget hears of its new size only when shown; the surface follows it now.
  m_pWindow->FollowClientSize();
}

// The size is in logical pixels: a 400 by 300 client area reads 400 by 300 at pixel ratio 2,
// though its surface is 800 by 600. Without a window the rectangle is all zeros.
void CWnd::GetClientRect(RECT* lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (m_pWindow == nullptr) return;
  lpRect->right = m_pWindow->widget->width();
  lpRect->bottom = m_pWindow->widget->height();
}

void CWnd::SetWindowText(const char* lpszString) {
  if (m_pWindow != nullptr) m_pWindow->widget->setWindowTitle(TextFromBytes(lpszString));
}

int CWnd::GetWindowText(char* lpszStringBuf, int nMaxCount) const {
  if (lpszStringBuf == nullptr || nMaxCount <= 0) return 0;
  const QByteArray title = m_pWindow != nullptr ? BytesFromText(m_pWindow->widget->windowTitle()) : QByteArray();
  // One byte is kept for the terminator: a title of 8 bytes with nMaxCount 5 copies 4 and answers
  // 4.
  const qsizetype length = std::min<qsizetype>(title.size(), nMaxCount - 1);
  std::memcpy(lpszStringBuf, title.constData(), static_cast<std::size_t>(length));
  lpszStringBuf[length] = '\0';
  return static_cast<int>(length);
}

void CWnd::SetIcon(HICON hIcon, BOOL /*bBigIcon: Qt picks the size it needs*/) {
  // Set on the top-level window, even when called for a child.
  if (m_pWindow != nullptr) m_pWindow->widget->window()->setWindowIcon(IconFromResource(hIcon));
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
  if (m_pWindow == nullptr) return 0;
  if (g_pTestSeams != nullptr && g_pTestSeams->TimerStartFails(nIDEvent)) return 0;
  // An interval of 0 would make Qt fire whenever its event loop is idle, and one above INT_MAX
  // would not fit the int.
  const auto interval = static_cast<int>(std::clamp<UINT>(nElapse, 1, INT_MAX));
  const int qtTimerId = m_pWindow->widget->startTimer(interval, Qt::PreciseTimer);
  if (qtTimerId == 0) return 0;
  // The new Qt timer is running before the old one of the same id is stopped, so a failed start
  // above leaves the old one going.
  auto [it, added] = m_pWindow->timers.try_emplace(nIDEvent, qtTimerId);
  if (!added) {
    m_pWindow->widget->killTimer(it->second);
    it->second = qtTimerId;
  }
  return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  if (m_pWindow == nullptr) return FALSE;
  const auto it = m_pWindow->timers.find(nIDEvent);
  if (it == m_pWindow->timers.end()) return FALSE;
  m_pWindow->widget->killTimer(it->second);
  m_pWindow->timers.erase(it);
  // The timer may have expired just before it was stopped; without this, that expiry could still
  // be delivered.
  message_queue::CancelExpiry(m_pWindow.get(), nIDEvent);
  return TRUE;
}

int RunModal(QDialog& dialog) { return dialog.exec(); }

QWidget* MainWindowWidget() {
  const CWnd* main = AfxGetMainWnd();
  return main != nullptr && main->GetWindow() != nullptr ? main->GetWindow()->widget : nullptr;
}

HWND CWnd::GetSafeHwnd() const {
  // The handle is the QWidget address itself, so it must be cast back to QWidget, not to a derived
  // class.
  return m_pWindow != nullptr && m_pWindow->widget != nullptr ? reinterpret_cast<HWND>(static_cast<QWidget*>(m_pWindow->widget))
                                                               : nullptr;
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
  // Any button set other than yes/no is shown as a single OK button and answers IDOK however the
  // box is closed.
  const bool yesNo = (nType & kMessageBoxButtonBits) == MB_YESNO;
  QWidget* ownerWidget = m_pWindow != nullptr ? m_pWindow->widget->window() : nullptr;
  // On the heap: a handler run inside the box's loop may destroy the owner, and the box with it.
  const QPointer<QMessageBox> box =
      new QMessageBox(MessageBoxIcon(nType), lpszCaption != nullptr ? TextFromBytes(lpszCaption) : QStringLiteral("Error"),
                      TextFromBytes(lpszText), yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, ownerWidget);
  box->setTextFormat(Qt::PlainText);  // the text may hold a file's name: never markup
  if (yesNo) {
    box->setDefaultButton((nType & kMessageBoxDefaultBits) == MB_DEFBUTTON2 ? QMessageBox::No : QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  }
  const int answer = RunModal(*box);
  // The pointer is null if the box went with its owner, and deleting null does nothing. From here
  // on no member is read, as this CWnd may be gone too.
  delete box.data();
  if (!yesNo) return IDOK;
  return answer == QMessageBox::Yes ? IDYES : IDNO;
}

std::chrono::steady_clock::time_point AfxGetMessageTime() { return message_queue::HandledMessageTime(); }

std::chrono::steady_clock::time_point CWnd::GetFrameShownTime() const {
  // The clock's zero point stands for no window, and equally for a window that has shown no frame
  // yet.
  return m_pWindow != nullptr ? m_pWindow->frameShown : std::chrono::steady_clock::time_point();
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pWindow == nullptr) return FALSE;
  message_queue::Post(m_pWindow.get(), message, wParam, lParam);
  return TRUE;
}

// Runs the handler before returning, past the queue, and does so even without a window, where
// PostMessage answers FALSE.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands go past the message map lookup below. The low 16 bits are the command id: 0x00018003
  // runs 0x8003.
  if (message == WM_COMMAND) return ExecuteCommand(static_cast<UINT>(wParam & 0xFFFF));
  if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0)) {
    return entry->pfnCall(this, wParam, lParam, nullptr);
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (m_pWindow == nullptr) return 0;
  switch (message) {
    case WM_PAINT:
      // A paint nobody handles still uses up its request, which would otherwise stay pending.
      message_queue::TakePaintRequest(m_pWindow.get());
      break;
    case WM_CLOSE:
      DestroyWindow();
      break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      // Set just when the press gets this far: a handler that keeps the press to itself leaves the
      // flag as it was.
      m_pWindow->nonClientPassed = true;
      break;
    default:
      break;
  }
  return 0;
}

void CWnd::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  DefWindowProc(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(point.x, point.y));
}
