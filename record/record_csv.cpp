// The CSV export's rows: one per round, each with its game's facts; times in UTC, ISO 8601.
#include "record/record_csv.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "record/names.h"

namespace record {
namespace {

// Turns games into CSV text: WriteCsv writes the header and then, for each round, a row that
// repeats its game's facts, so a game without rounds leaves no row. Rows go through WriteRow,
// which passes each field through CsvField. The names here and the braces in WriteCsv must hold
// the same 17 columns in the same order, since nothing checks one against the other.
const std::vector<std::string> kHeader = {"game",   "start_utc", "end_utc", "difficulty",  "colour",     "score",
                                           "perfect", "ending",   "round",   "outcome",     "reaction_ms", "click_x",
                                           "click_y", "dot_x",    "dot_y",   "field_width", "field_height"};

// Unix ms as 2026-12-19T03:22:00.123Z.
std::string UtcText(std::int64_t unixMs) {
  std::int64_t seconds = unixMs / 1000;
  std::int64_t millis = unixMs % 1000;
  // Division cuts toward zero, so a time before 1970 leaves a negative remainder: -1 ms gives 0 s
  // and -1 ms, turned here into -1 s and 999 ms, which is 1969-12-31T23:59:59.999Z.
  if (millis < 0) {
    millis += 1000;
    --seconds;
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts {};
  gmtime_r(&time, &parts);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
  return text;
}

// Tenths of a ms, in the C locale whatever the user's.
std::string ReactionText(const std::optional<double>& ms) {
  // A round without a reaction time gets an empty field, which a reader can tell from a time of 0.
  if (!ms) return std::string();
  char text[32];
  // The cast drops the fraction, so half a tenth is added first, away from zero: 123.46 gives
  // 1234.6, then 1235.1, then 1235, written as 123.5.
  const long long tenths = static_cast<long long>(*ms * 10.0 + (*ms < 0 ? -0.5 : 0.5));
  // The sign is written on its own because -5 / 10 is 0 and would lose it: -5 tenths must come out
  // as -0.5.
  std::snprintf(text, sizeof text, "%s%lld.%lld", tenths < 0 ? "-" : "", (tenths < 0 ? -tenths : tenths) / 10,
                (tenths < 0 ? -tenths : tenths) % 10);
  return text;
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// One row: its fields, quoted where they must be, then CRLF.
static void WriteRow(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i == 0 ? "" : ",") << CsvField(fields[i]);
  out << "\r\n";
}

void WriteCsv(const std::vector<Game>& games, std::ostream& out) {
  WriteRow(out, kHeader);
  for (const Game& game : games) {
    for (const Round& round : game.rounds) {
      WriteRow(out, {std::to_string(game.id), UtcText(game.startMs), UtcText(game.endMs), game.hard ? "hard" : "normal",
                     std::to_string(game.colour), std::to_string(game.score), game.perfect ? "yes" : "no",
                     EndingName(game.ending), std::to_string(round.number),
                     OutcomeName(round.outcome), ReactionText(round.reactionMs), std::to_string(round.clickX),
                     std::to_string(round.clickY), std::to_string(round.dotX), std::to_string(round.dotY),
                     std::to_string(round.fieldWidth), std::to_string(round.fieldHeight)});
    }
  }
}

}  // namespace record
