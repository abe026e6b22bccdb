// quickspy --export-record FILE: the player's record as CSV, answered before any window.
#pragma once

#include <optional>
#include <ostream>

// When an argument is --export-record FILE (or --export-record=FILE), writes the record as CSV to
// FILE, or to out for "-", and answers 0; when it cannot, writes the reason to err and answers 1.
// A record never written exports its header row alone. Otherwise answers nothing.
std::optional<int> AnswerRecordExport(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
