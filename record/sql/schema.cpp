// The record file's versions: 1 the games and their rounds, 2 the games indexed by start.
#include "record/sql/schema_p.h"

#include <cmath>
#include <vector>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "record/sql/sql_reason_p.h"

namespace record {
namespace {

// The statements that bring version i to version i + 1, at index i.
const std::vector<std::vector<const char*>> kSteps = {
    {
        "CREATE TABLE games ("
        " id INTEGER PRIMARY KEY,"
        " start_ms INTEGER NOT NULL,"  // Unix time in ms, UTC
        " end_ms INTEGER NOT NULL,"
        " hard INTEGER NOT NULL CHECK (hard IN (0, 1)),"
        " colour INTEGER NOT NULL,"
        " score INTEGER NOT NULL,"
        " perfect INTEGER NOT NULL CHECK (perfect IN (0, 1)),"
        " ending TEXT NOT NULL CHECK (ending IN ('all-rounds', 'repaint')))",
        "CREATE TABLE rounds ("
        " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
        " number INTEGER NOT NULL,"
        " outcome TEXT NOT NULL CHECK (outcome IN ('hit', 'miss', 'time-out')),"
        " reaction_tenth_ms INTEGER,"  // none for a time-out
        " click_x INTEGER NOT NULL, click_y INTEGER NOT NULL,"
        " dot_x INTEGER NOT NULL, dot_y INTEGER NOT NULL,"
        " field_width INTEGER NOT NULL, field_height INTEGER NOT NULL,"
        " PRIMARY KEY (game, number))",
    },
    {
        "CREATE INDEX games_by_start ON games (start_ms, id)",
    },
};
static_assert(kSchemaVersion == 2, "one step per version");

}  // namespace

std::optional<std::string> Migrate(QSqlDatabase& db) {
  // Read before anything is written: the version, which also proves the file is a database.
  QSqlQuery version(db);
  if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) return ErrorReason(version.lastError());
  const int found = version.value(0).toInt();
  version.finish();
  if (found > kSchemaVersion) return std::string("was written by a newer Quickspy");
  // Proves the file can be written, before the journal mode changes its header.
  if (std::optional<std::string> problem = Exec(db, "BEGIN IMMEDIATE")) return problem;
  if (std::optional<std::string> problem = Exec(db, "ROLLBACK")) return problem;
  QSqlQuery journal(db);
  if (!journal.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !journal.next()) return ErrorReason(journal.lastError());
  if (journal.value(0).toString() != QStringLiteral("wal")) return std::string("cannot be kept in a write-ahead log");
  journal.finish();
  for (int from = found; from < kSchemaVersion; ++from) {
    if (!db.transaction()) return ErrorReason(db.lastError());
    std::optional<std::string> problem;
    for (const char* statement : kSteps[static_cast<std::size_t>(from)]) {
      if ((problem = Exec(db, statement))) break;
    }
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(from + 1);
    if (!problem) problem = Exec(db, setVersion.c_str());
    if (!problem && !db.commit()) problem = ErrorReason(db.lastError());
    if (problem) {
      db.rollback();
      return problem;
    }
  }
  return std::nullopt;
}

std::int64_t TenthsOfMs(double ms) { return static_cast<std::int64_t>(std::llround(ms * 10.0)); }

}  // namespace record
