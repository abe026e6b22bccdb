// The print server's answers, each asked on a thread of its own and waited for a bounded time,
// so that a server that stops answering never holds up the UI thread for longer than that.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace print_server {

// How long the UI thread waits for an answer of the print server.
inline constexpr int kAnswerBoundMs = 5000;

// The print system's printers ("name" or "name/instance") and its default one, as the server
// and the user's own printer settings give them.
struct Destinations {
  QStringList names;
  QString defaultName;  // empty when there is none
};

// Asks for the printers; nothing when no answer came within the bound (or the wait was cut).
// An absent server answers at once, with no printers.
std::optional<Destinations> AskDestinations();

// A job handed to the print system: the file to print, its title and its options.
struct Job {
  QByteArray destination;
  QByteArray file;
  QByteArray title;
  std::vector<std::pair<QByteArray, QByteArray>> options;
};
// Hands the job over: the empty reason when it was taken, else why not; nothing when no answer
// came within the bound.
std::optional<QString> Submit(Job job);

// The print server's name for messages: its socket or host.
QString ServerName();

// Ends the wait for an answer at once, as if none came; false when nothing was waited for.
bool CutWait();
// Whether the UI thread is waiting for an answer (only the menus take input meanwhile).
bool Waiting();
// Whether a call the UI thread gave up on still runs on its thread.
bool CallsRunning();

}  // namespace print_server
