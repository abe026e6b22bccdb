// Accelerators: a key pressed anywhere in the frame's window is looked up in the table with its
// exact modifiers; a match is posted to the frame as WM_COMMAND in the key's place, auto-repeats
// included, and the command is asked for its availability when it runs. F10 enters the menu bar.
// While a command waits for the print server, other keys of the window are dropped.
#include "platform/qt/frame_accelerators_p.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/frame.h"
#include "platform/qt/print_server_p.h"
#include "platform/qt/virtual_key_p.h"

namespace {

constexpr BYTE kModifierFlags = FSHIFT | FCONTROL | FALT;

BYTE ModifiersOf(const QKeyEvent& event) {
  BYTE held = 0;
  if ((event.modifiers() & Qt::ShiftModifier) != 0) held |= FSHIFT;
  if ((event.modifiers() & Qt::ControlModifier) != 0) held |= FCONTROL;
  if ((event.modifiers() & Qt::AltModifier) != 0) held |= FALT;
  return held;
}

}  // namespace

UINT FindAccelerator(const AcceleratorResource& table, UINT virtualKey, BYTE modifiers) {
  for (int i = 0; i < table.nEntries; ++i) {
    const AccelResource& entry = table.pEntries[i];
    if ((entry.fVirt & FVIRTKEY) != 0 && entry.key == virtualKey && (entry.fVirt & kModifierFlags) == modifiers) {
      return entry.cmd;
    }
  }
  return 0;
}

FrameAccelerators::FrameAccelerators(CFrameWnd& frame, QWidget& frameWidget, const AcceleratorResource& table)
    : QObject(&frameWidget), m_frame(frame), m_pFrameWidget(&frameWidget), m_table(table) {
  qApp->installEventFilter(this);
}

bool FrameAccelerators::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || m_pFrameWidget.isNull()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys of an open popup menu or of a dialog belong to them.
  if (widget == nullptr || widget->window() != m_pFrameWidget) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const UINT command = FindAccelerator(m_table, VirtualKeyOf(key.key()), ModifiersOf(key));
  if (command != 0) {
    m_frame.PostMessage(WM_COMMAND, command);
    return true;
  }
  if (key.key() == Qt::Key_F10 && ModifiersOf(key) == 0) {
    EnterMenuBar();
    return true;
  }
  // While a command waits for the print server the window's other widgets take no keys.
  return print_server::Waiting();
}

// F10 selects the menu bar's first title, as a press and release of Alt does.
void FrameAccelerators::EnterMenuBar() {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(m_pFrameWidget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(m_pFrameWidget, &release);
}
