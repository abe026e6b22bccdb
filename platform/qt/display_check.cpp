// Finds out, without Qt, whether a display can be reached: Qt would end the program on its own
// when it cannot connect to one.
#include "platform/qt/display_check_p.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

// Whether a Unix socket at the address accepts a connection; a leading '\0' names an abstract one.
bool Accepts(std::string_view address) {
  sockaddr_un socketAddress{};
  if (address.size() >= sizeof(socketAddress.sun_path)) return false;
  socketAddress.sun_family = AF_UNIX;
  std::memcpy(socketAddress.sun_path, address.data(), address.size());
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size());
  const bool connected = connect(socketFd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0;
  close(socketFd);
  return connected;
}

}  // namespace

std::optional<std::string> MissingDisplayReason() {
  if (!Environment("QT_QPA_PLATFORM").empty() || !Environment("WAYLAND_DISPLAY").empty()) return std::nullopt;
  const std::string_view display = Environment("DISPLAY");
  if (display.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  const std::size_t colon = display.rfind(':');
  const std::string_view host = display.substr(0, colon == std::string_view::npos ? 0 : colon);
  if (colon == std::string_view::npos) return "DISPLAY=" + std::string(display) + " names no X display";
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
