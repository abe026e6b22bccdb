// Whether the program can reach a display to show its windows on, asked before Qt is started.
#pragma once

#include <optional>
#include <string>

// The display Qt is to use, found without Qt, which would end the program on its own when the
// display it tries cannot be reached.
struct DisplayChoice {
  // The platform Qt is to be told (QT_QPA_PLATFORM), or empty to leave Qt its own choice.
  std::string platform;
  // Why no display can be reached; empty when one may be.
  std::string missing;
};

// A display may be reached when Qt is told a platform other than X11 or Wayland, or when the
// Wayland compositor or the X server named answers its handshake within 5 seconds (the X server
// with this user's authorisation). When only one of X11 and Wayland answers, Qt is told to use
// that one.
DisplayChoice ChooseDisplay();
