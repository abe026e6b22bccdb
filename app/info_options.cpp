// The help and version texts, and which arguments ask for them.
#include "app/info_options.h"

#include <string_view>

#include "app/spotlet_app.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: quickspy [FILE]\n"
    "       quickspy /p FILE\n"
    "       quickspy /pt FILE PRINTER DRIVER PORT\n"
    "       quickspy --export-record FILE\n"
    "Find the small dot hidden in a random texture and click it before the round ends.\n"
    "On the welcome screen, press the End key to start a game of fifteen rounds.\n"
    "\n"
    "  FILE           open FILE as the game's document (name a file -x as ./-x)\n"
    "  /p FILE        print a page of past scores on the default printer, and end\n"
    "  /pt FILE PRINTER DRIVER PORT  likewise on PRINTER (DRIVER, PORT: unused)\n"
    "  --export-record FILE  write the record of games as CSV to FILE (- for stdout)\n"
    "  -h, --help     show this help and end\n"
    "  -v, --version  show the version and end\n"
    "\n"
    "Flags may also begin with a dash (-p, -pt); /p and /pt end with status 1 and the\n"
    "reason when nothing was printed. Quit with File > Exit or the desktop's close\n"
    "keystroke. See quickspy(6).\n";

constexpr std::string_view kVersionNotice =
    "Copyright (c) 2026 The Quickspy developers.\n"
    "Free software under the MIT License; there is NO WARRANTY.\n";

}  // namespace

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      out << kHelp;
    } else if (argument == "-v" || argument == "--version") {
      out << "quickspy " << static_cast<const char*>(g_strVersion) << '\n' << kVersionNotice;
    } else {
      continue;
    }
    out.flush();
    return out ? 0 : 1;
  }
  return std::nullopt;
}
