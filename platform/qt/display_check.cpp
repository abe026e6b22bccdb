// Finds out, without Qt, whether a display can be reached: Qt would end the program on its own
// when it cannot connect to the one it tries.
#include "platform/qt/display_check_p.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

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

// Why the X display in DISPLAY cannot be reached, or nothing when it may be.
std::optional<std::string> XDisplayMissing() {
  const std::string_view display = Environment("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return "DISPLAY=" + std::string(display) + " names no X display";
  const std::string_view host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return std::nullopt;  // a remote display: only Qt can try it
  std::string_view number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
    return "DISPLAY=" + std::string(display) + " names no X display";
  }
  const std::string socketPath = "/tmp/.X11-unix/X" + std::string(number);
  if (Accepts(socketPath) || Accepts(std::string(1, '\0') + socketPath)) return std::nullopt;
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
  if (Accepts(socketPath)) return std::nullopt;
  return "WAYLAND_DISPLAY=" + std::string(name) + " but no Wayland compositor answers at " + socketPath;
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
