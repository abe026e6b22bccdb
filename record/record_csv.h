// The record as CSV for a spreadsheet or a script (RFC 4180): a header row, one row per round.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "record/games.h"

namespace record {

// The field as RFC 4180 writes it: in double quotes, its quotes doubled, when it holds a comma,
// a quote, a carriage return or a line feed; else as it is.
std::string CsvField(const std::string& text);

// The header row and one row per round of the games, in their order; lines end in CRLF.
void WriteCsv(const std::vector<Game>& games, std::ostream& out);

}  // namespace record
