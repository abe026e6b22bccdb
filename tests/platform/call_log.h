// What the handlers of a test's classes did, in order, for comparing with what they should do.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

inline std::vector<std::string> g_log;

inline void Log(const std::string& entry) { g_log.push_back(entry); }

inline QString LogText() {
  QStringList entries;
  for (const std::string& entry : g_log) entries << QString::fromStdString(entry);
  return entries.join(QStringLiteral(", "));
}
