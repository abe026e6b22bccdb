// The options the program answers itself, before any window: --help and --version.
#pragma once

#include <optional>
#include <ostream>

// When an argument is -h or --help, or -v or --version (the first such decides), writes the help
// or the version to out and answers the exit code: 0, or 1 when out could not be written.
// Otherwise answers nothing, and the framework reads the command line as it always has.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& out);
