// The record file's schema: its version in PRAGMA user_version, and the steps from each version
// to the next, from the first on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QSqlDatabase;

namespace record {

// The version this program writes.
inline constexpr int kSchemaVersion = 2;

// Brings an open file to kSchemaVersion, in WAL journal mode. A file that is not a database, or
// of a newer version, is left exactly as it was; a step that fails is rolled back. Answers why
// the file cannot be the record, or nothing.
std::optional<std::string> Migrate(QSqlDatabase& db);

// A reaction time as stored: whole tenths of a ms.
std::int64_t TenthsOfMs(double ms);

}  // namespace record
