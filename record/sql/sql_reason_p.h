// What an SQLite error means for the record's file, in the words of the message that says so.
#pragma once

#include <optional>
#include <string>

class QSqlDatabase;
class QSqlError;

namespace record {

std::string ErrorReason(const QSqlError& error);

// Runs one statement; on failure, the reason.
std::optional<std::string> Exec(QSqlDatabase& db, const char* sql);

}  // namespace record
