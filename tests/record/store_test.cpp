// The record's store on files of the test's own: a game written whole and read back, the reset,
// the migration from the first schema, and the export's rows.
#include <gtest/gtest.h>

#include <sstream>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "record/record_csv.h"
#include "record/record_store.h"
#include "record/sql/schema_p.h"
#include "tests/record/record_fixture.h"

namespace {

using record::Ending;
using record::Game;
using record::Outcome;
using record::Store;

TEST_F(RecordFolder, AGameIsReadBackWholeWithEveryRound) {
  const Game written = SampleGame(1'766'000'000'000, true);
  {
    // This store goes out of scope before the next one opens, so the game read back has to come
    // from the file and not from the writer's memory.
    Store store(RecordPath());
    ASSERT_TRUE(store.Usable()) << store.Problem();
    ASSERT_TRUE(store.Add(written)) << store.Problem();
  }
  Store again(RecordPath());
  std::vector<Game> games = again.Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_GT(games[0].id, 0);
  // The store gives each game it adds an id of its own, which the sample lacks; with it set back
  // to 0, one comparison covers the rest of the game and all fifteen rounds.
  games[0].id = 0;
  EXPECT_EQ(games[0], written);
}

TEST_F(RecordFolder, TheDefaultPlaceFollowsXdgDataHome) {
  EXPECT_EQ(Store::DefaultPath(), Folder() + "/quickspy/record.sqlite");
  // The fixture makes only the folder that XDG_DATA_HOME names, so the store is usable here only
  // if it makes the quickspy folder under it by itself.
  Store store;
  ASSERT_TRUE(store.Usable()) << store.Problem();
  EXPECT_EQ(store.Path(), Folder() + "/quickspy/record.sqlite");
}

TEST_F(RecordFolder, GamesComeOldestFirstAndResetKeepsTheFile) {
  Store store(RecordPath());
  // Added as 3000, 1000, 2000, so that neither the order of adding nor its reverse could pass for
  // start order.
  ASSERT_TRUE(store.Add(SampleGame(3000, false)));
  ASSERT_TRUE(store.Add(SampleGame(1000, true)));
  ASSERT_TRUE(store.Add(SampleGame(2000, false)));
  std::vector<std::int64_t> starts;
  for (const Game& game : store.Games()) starts.push_back(game.startMs);
  EXPECT_EQ(starts, (std::vector<std::int64_t>{1000, 2000, 3000}));
  ASSERT_TRUE(store.Reset()) << store.Problem();
  EXPECT_TRUE(store.Games().empty());
  // Opened while the first store is still open: the reset must have reached the file, and left one
  // that still opens.
  Store again(RecordPath());
  EXPECT_TRUE(again.Usable());
  EXPECT_TRUE(again.Games().empty());
}

// What a store reads follows its own writes, and another store's on the same file (another
// Quickspy), in start order whichever wrote them.
TEST_F(RecordFolder, ReadsFollowTheWritesOfThisStoreAndOfAnother) {
  Store mine(RecordPath());
  Store other(RecordPath());
  ASSERT_TRUE(mine.Add(SampleGame(2000, false)));
  EXPECT_EQ(mine.Games().size(), 1u);
  ASSERT_TRUE(mine.Add(SampleGame(3000, true)));
  ASSERT_TRUE(mine.Add(SampleGame(1000, false)));
  ASSERT_TRUE(mine.Add(SampleGame(2000, true)));  // the same start as an earlier one: after it
  const std::vector<Game> seen = mine.Games();
  // A store opened just now has only the file to read, so a stale or misplaced game in what the
  // first store answers would show as a difference.
  EXPECT_EQ(seen, Store(RecordPath()).Games());
  std::vector<std::pair<std::int64_t, bool>> order;
  // The start alone can't tell the two games at 2000 apart; the hard flag shows that the one added
  // later comes second.
  for (const Game& game : seen) order.emplace_back(game.startMs, game.hard);
  EXPECT_EQ(order, (std::vector<std::pair<std::int64_t, bool>>{{1000, false}, {2000, false}, {2000, true}, {3000, true}}));
  ASSERT_TRUE(other.Add(SampleGame(4000, false)));
  // Four games of its own and one from the other store, which it must notice though it has already
  // read the file.
  EXPECT_EQ(mine.Games().size(), 5u);
  ASSERT_TRUE(mine.Reset());
  EXPECT_TRUE(mine.Games().empty());
  // The other store was open before the reset and made no call for it, yet it must not go on
  // answering the games that are gone.
  EXPECT_TRUE(other.Games().empty());
  ASSERT_TRUE(other.Add(SampleGame(5000, false)));
  EXPECT_EQ(mine.Games().size(), 1u);
}

// The first version of the file, as it was written: the games and their rounds, one game in it.
const char* const kFirstVersion[] = {
    "CREATE TABLE games ( id INTEGER PRIMARY KEY, start_ms INTEGER NOT NULL, end_ms INTEGER NOT NULL,"
    " hard INTEGER NOT NULL CHECK (hard IN (0, 1)), colour INTEGER NOT NULL, score INTEGER NOT NULL,"
    " perfect INTEGER NOT NULL CHECK (perfect IN (0, 1)),"
    " ending TEXT NOT NULL CHECK (ending IN ('all-rounds', 'repaint')))",
    "CREATE TABLE rounds ( game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL, outcome TEXT NOT NULL CHECK (outcome IN ('hit', 'miss', 'time-out')),"
    " reaction_tenth_ms INTEGER, click_x INTEGER NOT NULL, click_y INTEGER NOT NULL,"
    " dot_x INTEGER NOT NULL, dot_y INTEGER NOT NULL, field_width INTEGER NOT NULL,"
    " field_height INTEGER NOT NULL, PRIMARY KEY (game, number))",
    "INSERT INTO games VALUES (1, 1766000000000, 1766000041000, 1, 4, 90000, 1, 'all-rounds')",
    "INSERT INTO rounds VALUES (1, 1, 'hit', 4127, 300, 200, 301, 199, 640, 480)",
    "INSERT INTO rounds VALUES (1, 2, 'miss', 999, 10, 20, 400, 300, 640, 480)",
    "INSERT INTO rounds VALUES (1, 3, 'time-out', NULL, 0, 0, 50, 60, 640, 480)",
    "PRAGMA user_version = 1",
};

// Runs statements on the file through a connection of the test's own; answers the first column of
// the last one's first row.
QVariant RunOnFile(const std::string& path, std::initializer_list<const char*> statements) {
  // Declared outside the block so that the value outlives the query and the connection it was read
  // through.
  QVariant answer;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
    db.setDatabaseName(QString::fromStdString(path));
    // The ASSERT macros return without a value, which a function answering a QVariant can't do, so
    // a failure here is recorded and the run goes on.
    EXPECT_TRUE(db.open());
    QSqlQuery query(db);
    for (const char* statement : statements) {
      EXPECT_TRUE(query.exec(QString::fromUtf8(statement))) << statement;
    }
    // Each exec replaces the result before it, so only the last statement's rows are left; without
    // a row the answer stays an invalid QVariant, which toInt reads as 0.
    if (query.next()) answer = query.value(0);
    query.finish();
    db.close();
  }
  // Qt wants no QSqlDatabase or QSqlQuery still using a connection when it is removed, hence the
  // inner block; the removal frees the name for the next call.
  QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
  return answer;
}

TEST_F(RecordFolder, AFileOfTheFirstVersionIsMigratedWithItsGamesKept) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
    db.setDatabaseName(QString::fromStdString(RecordPath()));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    // The order counts: the tables come before their rows, and the version number is set last.
    for (const char* statement : kFirstVersion) ASSERT_TRUE(query.exec(QString::fromUtf8(statement))) << statement;
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("first"));
  {
    Store store(RecordPath());
    ASSERT_TRUE(store.Usable()) << store.Problem();
    const std::vector<Game> games = store.Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].hard);
    EXPECT_EQ(games[0].score, 90000);
    EXPECT_TRUE(games[0].perfect);
    ASSERT_EQ(games[0].rounds.size(), 3u);
    // The file holds 4127 tenths of a ms. Exact equality works if the store divides by 10.0, since
    // that rounds to the same double as the literal 412.7.
    EXPECT_EQ(games[0].rounds[0].reactionMs, 412.7);
    EXPECT_EQ(games[0].rounds[1].outcome, Outcome::Miss);
    EXPECT_EQ(games[0].rounds[2].outcome, Outcome::TimeOut);
    // A NULL reaction must come back as no value, not as a time of 0 ms.
    EXPECT_FALSE(games[0].rounds[2].reactionMs.has_value());
    ASSERT_TRUE(store.Add(SampleGame(1'767'000'000'000, false))) << store.Problem();
    EXPECT_EQ(store.Games().size(), 2u);
  }
  EXPECT_EQ(RunOnFile(RecordPath(), {"PRAGMA user_version"}).toInt(), record::kSchemaVersion);
  // WAL mode is kept in the file itself, so a plain connection sees it after the store has closed.
  EXPECT_EQ(RunOnFile(RecordPath(), {"PRAGMA journal_mode"}).toString(), QStringLiteral("wal"));
  EXPECT_EQ(RunOnFile(RecordPath(), {"SELECT count(*) FROM sqlite_master WHERE name = 'games_by_start'"}).toInt(), 1);
}

TEST(RecordCsv, OneRowPerRoundUnderTheHeaderInUtcWithTenthsOfAMs) {
  Game game = SampleGame(1'766'114'520'123, true);  // 2025-12-19 03:22:00.123 UTC
  game.id = 7;
  game.rounds.resize(12);  // a repaint in round 13
  game.ending = Ending::Repaint;
  std::ostringstream out;
  record::WriteCsv({game, SampleGame(0, false)}, out);
  const std::string text = out.str();
  std::vector<std::string> lines;
  // Splits at CRLF only and drops whatever follows the last one, which is why the end of the text
  // is checked apart.
  for (std::size_t begin = 0, end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
    lines.push_back(text.substr(begin, end - begin));
  }
  // The header, the 12 rounds left in the first game and the 15 of the second: 28 lines.
  ASSERT_EQ(lines.size(), 1u + 12u + 15u);
  EXPECT_EQ(text.size(), text.rfind("\r\n") + 2) << "the last row ends in CRLF too";
  EXPECT_EQ(lines[0],
            "game,start_utc,end_utc,difficulty,colour,score,perfect,ending,round,outcome,reaction_ms,click_x,click_y,"
            "dot_x,dot_y,field_width,field_height");
  // With the header at index 0, the first game's round number is its line's index. Round 1 reacts
  // in (3000 + 123) / 10 = 312.3 ms, and the game ends 41.234 s after 03:22:00.123.
  EXPECT_EQ(lines[1], "7,2025-12-19T03:22:00.123Z,2025-12-19T03:22:41.357Z,hard,5,2400,no,repaint,1,hit,312.3,101,199,"
                      "102,198,480,361");
  EXPECT_EQ(lines[7], "7,2025-12-19T03:22:00.123Z,2025-12-19T03:22:41.357Z,hard,5,2400,no,repaint,7,miss,386.1,107,193,"
                      "108,192,480,367");
  // A time-out has no reaction time, so its field is empty between two commas, while the click
  // that was never set is written as 0,0.
  EXPECT_EQ(lines[11], "7,2025-12-19T03:22:00.123Z,2025-12-19T03:22:41.357Z,hard,5,2400,no,repaint,11,time-out,,0,0,"
                       "112,188,480,371");
  EXPECT_EQ(lines[13].substr(0, 60), "0,1970-01-01T00:00:00.000Z,1970-01-01T00:00:41.234Z,normal,2");
}

TEST(RecordCsv, FieldsAreQuotedOnlyWhereRfc4180AsksIt) {
  // A comma, a quote, a lone LF or a lone CR each calls for quoting, and a quote inside is
  // doubled: a field of one quote becomes four.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"hit", "hit"},
      {"312.3", "312.3"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"\"", "\"\"\"\""},
  };
  for (const auto& [field, written] : cases) EXPECT_EQ(record::CsvField(field), written) << field;
}

}  // namespace
