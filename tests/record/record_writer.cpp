// A helper for the store's tests. "write PATH FIRST": writes sample games starting at FIRST ms,
// one after another with a short pause until it is killed, and prints each game's start once it is committed.
// "hold PATH": holds the file's write lock inside a transaction until its input closes, as a
// stuck program would. "probe PATH": opens the store, adds a game if it can, and prints
// "usable added problem" as 0s and 1s and the store's reason.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "record/record_store.h"
#include "tests/record/sample_game.h"

namespace {

constexpr useconds_t kPauseUs = 1500;

int WriteGames(const std::string& path, std::int64_t first) {
  record::Store store(path);
  if (!store.Usable()) {
    std::cerr << store.Problem() << '\n';
    return 1;
  }
  for (std::int64_t start = first;; start += 1000) {
    if (!store.Add(SampleGame(start, start % 2000 == 0))) {
      std::cerr << store.Problem() << '\n';
      return 1;
    }
    std::printf("%lld\n", static_cast<long long>(start));
    std::fflush(stdout);
    // Games are seconds apart in play; a pause keeps the file of 200 runs small to read.
    usleep(kPauseUs);
  }
}

int Probe(const std::string& path) {
  record::Store store(path);
  const bool usable = store.Usable();
  const bool added = usable && store.Add(SampleGame(7'000'000'000, false));
  std::printf("%d %d %s\n", usable ? 1 : 0, added ? 1 : 0, store.Problem().c_str());
  return 0;
}

int HoldLock(const std::string& path) {
  int status = 1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(QString::fromStdString(path));
    if (db.open()) {
      QSqlQuery query(db);
      if (query.exec(QStringLiteral("BEGIN EXCLUSIVE")) &&
          query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS held (x INTEGER)")) &&
          query.exec(QStringLiteral("INSERT INTO held VALUES (1)"))) {
        std::printf("held\n");
        std::fflush(stdout);
        char buffer[64];
        while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        query.exec(QStringLiteral("ROLLBACK"));
        status = 0;
      }
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "write" && argc == 4) return WriteGames(argv[2], std::stoll(argv[3]));
  if (mode == "hold" && argc == 3) return HoldLock(argv[2]);
  if (mode == "probe" && argc == 3) return Probe(argv[2]);
  std::cerr << "usage: record_writer write PATH FIRST | hold PATH | probe PATH\n";
  return 2;
}
