// Finds out, without Qt, whether a display can be reached and answers its handshake: Qt would end
// the program on its own when it cannot connect to the one it tries, and wait for ever on one that
// accepts and never answers.
#include "platform/qt/display_check_p.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr auto kHandshakeBound = std::chrono::seconds(5);

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

// Whether a Unix socket at the address accepts a connection; a leading '\0' names an abstract one.
bool Accepts(std::string_view address) {
  sockaddr_un socketAddress{};
  if (address.empty() || address.size() >= sizeof(socketAddress.sun_path)) return false;
  socketAddress.sun_family = AF_UNIX;
  std::memcpy(socketAddress.sun_path, address.data(), address.size());
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size());
  const bool connected = connect(socketFd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0;
  close(socketFd);
  return connected;
}

// Runs the handshake on a thread of its own and answers its verdict, or `silent` when it has not
// ended within the bound: it is then left to its thread, and the program ends.
std::optional<std::string> WithinBound(std::function<std::optional<std::string>()> handshake, std::string silent) {
  auto task = std::make_shared<std::packaged_task<std::optional<std::string>()>>(std::move(handshake));
  std::future<std::optional<std::string>> verdict = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  if (verdict.wait_for(kHandshakeBound) != std::future_status::ready) return silent;
  return verdict.get();
}

std::string BoundSeconds() { return std::to_string(std::chrono::seconds(kHandshakeBound).count()); }

// The X server's own handshake, as Qt will make it: the connection, the authorisation and the
// server's setup reply. Why it failed, or nothing.
std::optional<std::string> XHandshake(const std::string& display) {
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  switch (error) {
    case 0: return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR: return "DISPLAY=" + display + " names no X display";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "DISPLAY=" + display + " names a screen its X server does not have";
    default:
      return "DISPLAY=" + display + " but its X server refused the connection or closed it (it may want an "
                                    "authorisation cookie this user does not have: see XAUTHORITY)";
  }
}

std::optional<std::string> XAnswers(const std::string& display) {
  return WithinBound([display] { return XHandshake(display); },
                     "DISPLAY=" + display + " but its X server did not answer within " + BoundSeconds() + " seconds");
}

// The Wayland compositor's first answer: a wl_display.sync request (object 1, request 0, a new
// callback 2) and whatever the compositor sends back. Why it failed, or nothing.
std::optional<std::string> WaylandHandshake(const std::string& name, const std::string& socketPath) {
  sockaddr_un socketAddress{};
  if (socketPath.size() >= sizeof(socketAddress.sun_path)) return "WAYLAND_DISPLAY=" + name + " names a path too long";
  socketAddress.sun_family = AF_UNIX;
  std::memcpy(socketAddress.sun_path, socketPath.data(), socketPath.size());
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return "WAYLAND_DISPLAY=" + name + " but no socket can be made";
  std::optional<std::string> failure;
  const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
  char reply[64];
  if (connect(socketFd, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) != 0) {
    failure = "WAYLAND_DISPLAY=" + name + " but no Wayland compositor answers at " + socketPath;
  } else if (send(socketFd, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync) ||
             recv(socketFd, reply, sizeof reply, 0) <= 0) {
    failure = "WAYLAND_DISPLAY=" + name + " but the Wayland compositor at " + socketPath + " closed the connection";
  }
  close(socketFd);
  return failure;
}

// Why the X display in DISPLAY cannot be reached, or nothing when it may be.
std::optional<std::string> XDisplayMissing() {
  const std::string_view display = Environment("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return "DISPLAY=" + std::string(display) + " names no X display";
  const std::string_view host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return XAnswers(std::string(display));  // a remote display
  std::string_view number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
    return "DISPLAY=" + std::string(display) + " names no X display";
  }
  const std::string socketPath = "/tmp/.X11-unix/X" + std::string(number);
  if (Accepts(socketPath) || Accepts(std::string(1, '\0') + socketPath)) return XAnswers(std::string(display));
  return "DISPLAY=" + std::string(display) + " but no X server answers at " + socketPath;
}

// Why the Wayland compositor in WAYLAND_DISPLAY cannot be reached, or nothing when it may be.
std::optional<std::string> WaylandDisplayMissing() {
  if (!Environment("WAYLAND_SOCKET").empty()) return std::nullopt;  // a connection handed over
  const std::string_view name = Environment("WAYLAND_DISPLAY");
  if (name.empty()) return "WAYLAND_DISPLAY is not set";
  std::string socketPath(name);
  if (!name.starts_with('/')) {
    const std::string_view runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "WAYLAND_DISPLAY=" + socketPath + " but XDG_RUNTIME_DIR is not set";
    socketPath = std::string(runtime) + '/' + socketPath;
  }
  const std::string display(name);
  return WithinBound([display, socketPath] { return WaylandHandshake(display, socketPath); },
                     "WAYLAND_DISPLAY=" + display + " but the Wayland compositor at " + socketPath +
                         " did not answer within " + BoundSeconds() + " seconds");
}

// The platform names in QT_QPA_PLATFORM: a list separated by ';', each with options after ':'.
std::vector<std::string> PlatformsAsked() {
  std::vector<std::string> names;
  std::string_view rest = Environment("QT_QPA_PLATFORM");
  while (!rest.empty()) {
    const std::string_view entry = rest.substr(0, rest.find(';'));
    if (!entry.empty()) names.emplace_back(entry.substr(0, entry.find(':')));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
  }
  return names;
}

}  // namespace

DisplayChoice ChooseDisplay() {
  const std::optional<std::string> xMissing = XDisplayMissing();
  const std::optional<std::string> waylandMissing = WaylandDisplayMissing();
  const std::vector<std::string> asked = PlatformsAsked();
  if (!asked.empty()) {
    // Qt tries each platform asked for in turn; it may reach one unless each is a display that
    // cannot be reached.
    std::string missing;
    for (const std::string& name : asked) {
      const bool x = name == "xcb", wayland = name.starts_with("wayland");
      if (!x && !wayland) return {};
      if (x && !xMissing) return {};
      if (wayland && !waylandMissing) return {};
      missing += (missing.empty() ? "" : ", and ") + *(x ? xMissing : waylandMissing);
    }
    return {std::string(), "QT_QPA_PLATFORM=" + std::string(Environment("QT_QPA_PLATFORM")) + " but " + missing};
  }
  if (xMissing && waylandMissing) {
    if (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty()) {
      return {std::string(), "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    }
    return {std::string(), *waylandMissing + ", and " + *xMissing};
  }
  if (xMissing) return {"wayland", std::string()};
  if (waylandMissing) return {"xcb", std::string()};
  return {};
}
