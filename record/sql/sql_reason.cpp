// The reasons of SQLite's result codes, and one statement run for its effect.
#include "record/sql/sql_reason_p.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace record {

std::string ErrorReason(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & 0xff;  // the primary code of an extended one
  switch (code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
      return "is in use by another program";
    case 8: return "cannot be written (it or its folder is read-only)";  // SQLITE_READONLY
    case 13: return "cannot be written: the disk is full";                // SQLITE_FULL
    case 26: return "is not a record of games";                          // SQLITE_NOTADB
    case 11: return "is damaged";                                         // SQLITE_CORRUPT
    case 14: return "cannot be opened (its folder may be read-only)";     // SQLITE_CANTOPEN
    default: break;
  }
  const std::string text = error.text().toStdString();
  return "cannot be used: " + (text.empty() ? std::string("unknown error") : text);
}

std::optional<std::string> Exec(QSqlDatabase& db, const char* sql) {
  QSqlQuery query(db);
  if (query.exec(QString::fromUtf8(sql))) return std::nullopt;
  return ErrorReason(query.lastError());
}

}  // namespace record
