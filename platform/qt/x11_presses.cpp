// Left presses on a child window taken straight from the X server's events: for a press on a
// child window of its own, Qt asks the window manager to activate the top-level on every press
// (a message to the window manager and a round trip to the X server), which the click waits for.
#include "platform/qt/x11_presses_p.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include "platform/qt/print_server_p.h"
#include "platform/qt/window_p.h"

namespace {

constexpr std::uint32_t kLeftButton = 1;

int WholePixels(xcb_input_fp1616_t fixed) { return static_cast<int>(static_cast<double>(fixed) / 65536.0); }

// The press is the child window's alone where Qt would only deliver it: the top-level active and
// the child holding the keyboard focus, enabled, with no modal window or popup open and no wait
// for the print server; any other press keeps Qt's path.
WindowWidget* ChildTakingPress(xcb_window_t window) {
  auto* widget = dynamic_cast<WindowWidget*>(QWidget::find(window));
  if (widget == nullptr || widget->isWindow() || !widget->isEnabled() || !widget->hasFocus() ||
      widget->windowHandle() == nullptr || print_server::Waiting()) {
    return nullptr;
  }
  const QWindow* top = widget->window()->windowHandle();
  if (top == nullptr || QGuiApplication::focusWindow() != top) return nullptr;
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return nullptr;
  return widget;
}

class ChildPressFilter final : public QAbstractNativeEventFilter {
 public:
  explicit ChildPressFilter(std::uint8_t inputOpcode) : m_inputOpcode(inputOpcode) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC || event->extension != m_inputOpcode ||
        event->event_type != XCB_INPUT_BUTTON_PRESS) {
      return false;
    }
    const auto* press = static_cast<const xcb_input_button_press_event_t*>(message);
    // A pointer's press comes twice, from its own device and from the master pointer it moves:
    // Qt takes the master's, as here.
    const bool fromMaster = press->deviceid != press->sourceid;
    if (!fromMaster || press->detail != kLeftButton ||
        (press->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED) != 0) {
      return false;
    }
    WindowWidget* widget = ChildTakingPress(press->event);
    if (widget == nullptr) return false;
    // In Qt's own coordinates: the window system's pixels over the window's scale.
    const QPointF device(WholePixels(press->event_x), WholePixels(press->event_y));
    const Qt::KeyboardModifiers modifiers =
        ((press->mods.effective & XCB_MOD_MASK_SHIFT) != 0 ? Qt::ShiftModifier : Qt::NoModifier) |
        ((press->mods.effective & XCB_MOD_MASK_CONTROL) != 0 ? Qt::ControlModifier : Qt::NoModifier);
    widget->TakeLeftPress((device / widget->windowHandle()->devicePixelRatio()).toPoint(), modifiers);
    return true;
  }

 private:
  std::uint8_t m_inputOpcode;
};

// The major opcode of XInput on Qt's connection; 0 when there is none.
std::uint8_t InputOpcode(xcb_connection_t* connection) {
  static constexpr char kName[] = "XInputExtension";
  const xcb_query_extension_cookie_t cookie = xcb_query_extension(connection, std::strlen(kName), kName);
  const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
      xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
  return reply != nullptr && reply->present != 0 ? reply->major_opcode : 0;
}

}  // namespace

void TakeChildPressesFromX11() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  const std::uint8_t opcode = InputOpcode(x11->connection());
  if (opcode == 0) return;
  static ChildPressFilter filter(opcode);
  qApp->installNativeEventFilter(&filter);
}
