// The player's record kept across runs in one SQLite file; free of Qt, for app/.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "record/games.h"
#include "record/statistics.h"

namespace record {

class Store {
 public:
  // The record at the default place, $XDG_DATA_HOME/quickspy/record.sqlite (XDG rules), or at
  // `path`. A file that cannot serve as the record leaves the store unusable and the file as it was.
  Store();
  explicit Store(const std::string& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The default place of the record; empty when the user has no home.
  static std::string DefaultPath();

  const std::string& Path() const { return m_path; }
  bool Usable() const;
  // Why the store is not usable (one line, for a message box and standard error); empty if it is.
  const std::string& Problem() const { return m_problem; }

  // Writes the game and its rounds in one transaction; false (and Problem() says why) if it could
  // not, in which case nothing of it is kept.
  bool Add(const Game& game);
  // Every game with its rounds, oldest first: read from the file the first time, and again only
  // once another program has changed it; this store's own writes are followed without a read.
  std::vector<Game> Games() const;
  // What the statistics window's figures are worked out from, read lean: the games without their
  // rounds, each hit's reaction time, and the counts of rounds and hits.
  RecordFacts StatisticsFacts() const;
  // Removes every game; the file stays.
  bool Reset();
  // The record as CSV (RFC 4180): a header row, then one row per round, oldest first.
  bool ExportCsv(std::ostream& out) const;

 private:
  struct Database;
  void Open();
  void Fail(const std::string& problem);

  std::string m_path;
  std::string m_problem;
  std::unique_ptr<Database> m_database;
};

}  // namespace record
