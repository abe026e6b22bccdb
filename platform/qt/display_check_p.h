// Whether the program can reach a display to show its windows on, asked before Qt is started.
#pragma once

#include <optional>
#include <string>

// Why no display can be reached, or nothing when one may be: Qt is told a platform, a Wayland
// display is named, a remote X display is named, or a local X server accepts a connection.
std::optional<std::string> MissingDisplayReason();
