// The record's SQLite file through Qt SQL: opened only when it is a regular file, checked before
// anything is written to it, migrated from any older schema, each game written in one transaction.
#include "record/record_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "platform/user_folders.h"
#include "record/record_csv.h"
#include "record/names.h"
#include "record/sql/schema_p.h"
#include "record/sql/sql_reason_p.h"

namespace record {

// Keeps games in an SQLite file, reached through one named Qt connection per store. The
// constructors run Open, which checks the path, makes the folder, connects and migrates; a failure
// there or in a later write goes through Fail, which drops this object and so makes the store
// unusable for good. Games keeps the list it read here, and Add and Reset change that list only
// after their commit, so it follows the file. StatisticsFacts reads the file on each call and
// leaves the list alone.
struct Store::Database {
  QString connection;
  QSqlDatabase db;
  // The games as last read, with this store's writes since, and the file's data version then.
  std::optional<std::vector<Game>> games;
  qint64 dataVersion = -1;
  ~Database() {
    db.close();
    // The member still refers to the connection after close(). Replacing it with an empty handle
    // gives that reference up, as Qt warns that a connection is still in use if it is removed
    // while a handle to it lives.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
  }
};

namespace {

// How long a write waits for another program that holds the file, at most.
constexpr int kBusyTimeoutMs = 100;

QString NewConnectionName() {
  // Qt looks connections up by name, and adding one under a name already taken replaces the
  // earlier one, so each store needs its own. The counter is atomic so that two threads cannot
  // draw the same number.
  static std::atomic<int> next {0};
  return QStringLiteral("quickspy-record-%1").arg(next++);
}

// Why the path cannot be the record's file, or nothing: it must be absent or (through a link) a
// regular file, checked without opening anything else and again on the open file itself.
std::optional<std::string> NotARegularFile(const std::string& path) {
  // lstat looks at the link itself, so ENOENT here means that nothing stands at the path, which is
  // fine for a new record. A link whose target is gone passes this call and is caught by stat
  // below.
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return std::string("cannot be read: ") + std::strerror(errno);
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::string("is a symbolic link to nothing");
  if (!S_ISREG(info.st_mode)) return std::string("is not a regular file");
  // Without O_NONBLOCK, opening a FIFO that has taken the file's place since stat would wait for a
  // writer; O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct stat opened {};
  // Device and inode together identify a file, so this holds only if the path still led to the
  // file that stat described.
  const bool same = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == info.st_dev &&
                    opened.st_ino == info.st_ino;
  close(fd);
  if (!same) return std::string("is not a regular file");
  return std::nullopt;
}

// Every game without its rounds, oldest first; as many as could be read.
std::vector<Game> ReadGamesAlone(QSqlDatabase& db) {
  std::vector<Game> games;
  QSqlQuery query(db);
  query.setForwardOnly(true);
  // A failed query gives an empty list, which the caller cannot tell from a record without games.
  if (!query.exec(QStringLiteral("SELECT id, start_ms, end_ms, hard, colour, score, perfect, ending FROM games"
                                 " ORDER BY start_ms, id"))) {
    return games;
  }
  const QString allRounds = QString::fromLatin1(EndingName(Ending::AllRounds));
  while (query.next()) {
    Game game;
    game.id = query.value(0).toLongLong();
    game.startMs = query.value(1).toLongLong();
    game.endMs = query.value(2).toLongLong();
    game.hard = query.value(3).toInt() != 0;
    game.colour = query.value(4).toInt();
    game.score = static_cast<long>(query.value(5).toLongLong());
    game.perfect = query.value(6).toInt() != 0;
    // Any other text becomes Repaint; the table's CHECK admits only the two words.
    game.ending = query.value(7).toString() == allRounds ? Ending::AllRounds : Ending::Repaint;
    games.push_back(std::move(game));
  }
  return games;
}

// Where each game stands in the list, by its id.
std::unordered_map<std::int64_t, std::size_t> PlacesById(const std::vector<Game>& games) {
  std::unordered_map<std::int64_t, std::size_t> byId;
  byId.reserve(games.size());
  // The places hold only while the list is neither reordered nor inserted into, so the map is
  // built after the list is complete.
  for (std::size_t i = 0; i < games.size(); ++i) byId[games[i].id] = i;
  return byId;
}

// Every game with its rounds, oldest first; as many as could be read.
std::vector<Game> ReadGames(QSqlDatabase& db) {
  std::vector<Game> games = ReadGamesAlone(db);
  const std::unordered_map<std::int64_t, std::size_t> byId = PlacesById(games);
  QSqlQuery rounds(db);
  rounds.setForwardOnly(true);
  // The rounds come grouped by game id while the games stand by start time, hence the map; the
  // order by number lets each game's rounds simply be appended.
  if (!rounds.exec(QStringLiteral("SELECT game, number, outcome, reaction_tenth_ms, click_x, click_y, dot_x, dot_y,"
                                  " field_width, field_height FROM rounds ORDER BY game, number"))) {
    return games;
  }
  // Compared as Qt's strings: the outcome's words without a copy per round.
  const QString hit = QString::fromLatin1(OutcomeName(Outcome::Hit));
  const QString miss = QString::fromLatin1(OutcomeName(Outcome::Miss));
  while (rounds.next()) {
    const auto found = byId.find(rounds.value(0).toLongLong());
    // The games and the rounds come from two separate queries, so a game that another program adds
    // in between can have rounds here but no place in the list.
    if (found == byId.end()) continue;
    Round round;
    round.number = rounds.value(1).toInt();
    const QString outcome = rounds.value(2).toString();
    round.outcome = outcome == hit ? Outcome::Hit : outcome == miss ? Outcome::Miss : Outcome::TimeOut;
    // NULL leaves reactionMs empty instead of making it 0; a stored 2345 becomes 234.5 ms.
    if (const QVariant tenths = rounds.value(3); !tenths.isNull()) {
      round.reactionMs = static_cast<double>(tenths.toLongLong()) / 10.0;
    }
    round.clickX = rounds.value(4).toInt();
    round.clickY = rounds.value(5).toInt();
    round.dotX = rounds.value(6).toInt();
    round.dotY = rounds.value(7).toInt();
    round.fieldWidth = rounds.value(8).toInt();
    round.fieldHeight = rounds.value(9).toInt();
    games[found->second].rounds.push_back(round);
  }
  return games;
}

}  // namespace

Store::Store() : Store(DefaultPath()) {}

Store::Store(const std::string& path) : m_path(path) { Open(); }

// Defined here because unique_ptr must see the whole of Database to delete it, and the header only
// declares it.
Store::~Store() = default;

std::string Store::DefaultPath() {
  const std::string data = DataFolder();
  return data.empty() ? std::string() : data + "/quickspy/record.sqlite";
}

bool Store::Usable() const { return m_database != nullptr; }

void Store::Fail(const std::string& problem) {
  m_database.reset();
  // Callers pass only the end of the sentence, such as "is damaged", and the path is put in front
  // as its subject.
  m_problem = m_path.empty() ? problem : m_path + ' ' + problem;
}

void Store::Open() {
  if (m_path.empty()) {
    m_problem = "there is no home folder to keep it in";
    return;
  }
  // This comes before the folder is made and before SQLite touches the path, so a refused path is
  // left as it was.
  if (const std::optional<std::string> problem = NotARegularFile(m_path)) return Fail(*problem);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);
  if (error) return Fail("cannot be made: " + error.message());

  m_database = std::make_unique<Database>();
  m_database->connection = NewConnectionName();
  m_database->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_database->connection);
  m_database->db.setDatabaseName(QString::fromStdString(m_path));
  // The driver reads its options in open(), so they must be set before it.
  m_database->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  // SQLite does not read the file's header yet, so a file that is no database passes here and is
  // found out by Migrate.
  if (!m_database->db.open()) return Fail(ErrorReason(m_database->db.lastError()));
  if (const std::optional<std::string> problem = Migrate(m_database->db)) return Fail(*problem);
  if (const std::optional<std::string> problem = Exec(m_database->db, "PRAGMA foreign_keys = ON")) return Fail(*problem);
}

bool Store::Add(const Game& game) {
  if (!Usable()) return false;
  QSqlDatabase& db = m_database->db;
  // Qt starts a plain BEGIN, which takes no write lock, so a file held by another program usually
  // shows up as a failure of the first INSERT.
  if (!db.transaction()) {
    Fail(ErrorReason(db.lastError()));
    return false;
  }
  QSqlQuery insertGame(db);
  insertGame.prepare(QStringLiteral(
      "INSERT INTO games (start_ms, end_ms, hard, colour, score, perfect, ending) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  // The id is left out of the statement: SQLite assigns it, and whatever game.id holds is ignored.
  insertGame.addBindValue(QVariant::fromValue<qint64>(game.startMs));
  insertGame.addBindValue(QVariant::fromValue<qint64>(game.endMs));
  insertGame.addBindValue(game.hard ? 1 : 0);
  insertGame.addBindValue(game.colour);
  insertGame.addBindValue(QVariant::fromValue<qint64>(game.score));
  insertGame.addBindValue(game.perfect ? 1 : 0);
  insertGame.addBindValue(QString::fromUtf8(EndingName(game.ending)));
  bool written = insertGame.exec();
  QSqlError failure = insertGame.lastError();
  // Each round row needs this id, so the game must go in first. If its INSERT failed, the loop
  // below stops before using it.
  const QVariant gameId = insertGame.lastInsertId();
  QSqlQuery insertRound(db);
  insertRound.prepare(QStringLiteral(
      "INSERT INTO rounds (game, number, outcome, reaction_tenth_ms, click_x, click_y, dot_x, dot_y, field_width,"
      " field_height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const Round& round : game.rounds) {
    // Stopping at the first failure keeps that statement's error in failure, to be reported after
    // the rollback.
    if (!written) break;
    // The statement is prepared once; after each exec, addBindValue starts again at the first
    // placeholder, so the ten calls must follow the column order.
    insertRound.addBindValue(gameId);
    insertRound.addBindValue(round.number);
    insertRound.addBindValue(QString::fromUtf8(OutcomeName(round.outcome)));
    // Stored as whole tenths, 234.56 ms becoming 2346; a missing time is bound as a typed NULL,
    // not as 0.
    insertRound.addBindValue(round.reactionMs ? QVariant::fromValue<qint64>(TenthsOfMs(*round.reactionMs))
                                              : QVariant(QMetaType::fromType<qint64>()));
    insertRound.addBindValue(round.clickX);
    insertRound.addBindValue(round.clickY);
    insertRound.addBindValue(round.dotX);
    insertRound.addBindValue(round.dotY);
    insertRound.addBindValue(round.fieldWidth);
    insertRound.addBindValue(round.fieldHeight);
    written = insertRound.exec();
    if (!written) failure = insertRound.lastError();
  }
  if (written && db.commit()) {
    // If Games has not been called yet there is no list to update, and its first read will find
    // this game in the file.
    if (m_database->games) {
      Game stored = game;
      stored.id = gameId.toLongLong();
      std::vector<Game>& games = *m_database->games;
      // After every game that started before it, or at the same time and was stored before.
      const auto place = std::upper_bound(games.begin(), games.end(), stored, [](const Game& a, const Game& b) {
        return a.startMs != b.startMs ? a.startMs < b.startMs : a.id < b.id;
      });
      games.insert(place, std::move(stored));
    }
    return true;
  }
  // With written still true it was the commit that failed, and its error is held by the
  // connection, not by a query.
  if (written) failure = db.lastError();
  // The rollback must come before Fail, which destroys the Database that db refers to.
  db.rollback();
  Fail(ErrorReason(failure));
  return false;
}

std::vector<Game> Store::Games() const {
  if (!Usable()) return {};
  // PRAGMA data_version changes only when another connection (another Quickspy) changed the file:
  // until then the games read last, with this store's own writes since, are the record.
  QSqlQuery version(m_database->db);
  const qint64 dataVersion =
      version.exec(QStringLiteral("PRAGMA data_version")) && version.next() ? version.value(0).toLongLong() : -1;
  version.finish();
  // Reads again when nothing is kept, when the version could not be had, or when it moved, say
  // from 1 to 2 after another program's commit.
  if (!m_database->games || dataVersion < 0 || dataVersion != m_database->dataVersion) {
    m_database->games = ReadGames(m_database->db);
    // This is the version from before the read. A change that lands between the two makes the next
    // call see a different number and read again; a version taken after the read could hide it.
    m_database->dataVersion = dataVersion;
  }
  return *m_database->games;
}

bool Store::Reset() {
  if (!Usable()) return false;
  QSqlDatabase& db = m_database->db;
  if (!db.transaction()) {
    Fail(ErrorReason(db.lastError()));
    return false;
  }
  // The rounds go first, so no round is left pointing at a deleted game, whether or not the
  // foreign key's cascade is in force.
  std::optional<std::string> problem = Exec(db, "DELETE FROM rounds");
  if (!problem) problem = Exec(db, "DELETE FROM games");
  if (!problem && db.commit()) {
    // This connection's own commits do not move data_version, so without this Games would go on
    // returning the deleted games.
    if (m_database->games) m_database->games->clear();
    return true;
  }
  if (!problem) problem = ErrorReason(db.lastError());
  db.rollback();
  Fail(*problem);
  return false;
}

RecordFacts Store::StatisticsFacts() const {
  RecordFacts facts;
  if (!Usable()) return facts;
  QSqlDatabase& db = m_database->db;
  facts.games = ReadGamesAlone(db);
  const std::unordered_map<std::int64_t, std::size_t> byId = PlacesById(facts.games);
  QSqlQuery counts(db);
  const QString hit = QString::fromUtf8(OutcomeName(Outcome::Hit));
  // The comparison yields 1 or 0, so its sum counts the hits: hit, miss, hit gives 3 and 2. Over
  // no rows SUM is NULL, which COALESCE turns into 0.
  counts.prepare(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(outcome = ?), 0) FROM rounds"));
  counts.addBindValue(hit);
  if (counts.exec() && counts.next()) {
    facts.rounds = counts.value(0).toInt();
    facts.hitRounds = counts.value(1).toInt();
  }
  QSqlQuery hits(db);
  hits.setForwardOnly(true);
  hits.prepare(QStringLiteral("SELECT game, reaction_tenth_ms FROM rounds WHERE outcome = ? AND reaction_tenth_ms IS NOT NULL"));
  hits.addBindValue(hit);
  if (!hits.exec()) return facts;
  facts.hits.reserve(static_cast<std::size_t>(facts.hitRounds));
  while (hits.next()) {
    const auto found = byId.find(hits.value(0).toLongLong());
    // ComputeStatistics uses the place as an index into facts.games without checking it, so a hit
    // whose game was not read must be dropped here.
    if (found != byId.end()) facts.hits.push_back({found->second, static_cast<double>(hits.value(1).toLongLong()) / 10.0});
  }
  return facts;
}

bool Store::ExportCsv(std::ostream& out) const {
  if (!Usable()) return false;
  WriteCsv(Games(), out);
  // Flushing pushes buffered text out now, so that a write error such as a full disk shows in the
  // stream's state before it is tested.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace record
