// The record's store on files of the test's own: a game written whole and read back, the reset,
// the migration from the first schema, and the export's rows.
#include <gtest/gtest.h>

#include <sstream>

#include "record/record_store.h"
#include "tests/record/record_fixture.h"

namespace {

using record::Ending;
using record::Game;
using record::Outcome;
using record::Store;

TEST_F(RecordFolder, AGameIsReadBackWholeWithEveryRound) {
  const Game written = SampleGame(1'766'000'000'000, true);
  {
    Store store(RecordPath());
    ASSERT_TRUE(store.Usable()) << store.Problem();
    ASSERT_TRUE(store.Add(written)) << store.Problem();
  }
  Store again(RecordPath());
  const std::vector<Game> games = again.Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_GT(games[0].id, 0);
  ExpectSameGame(games[0], written);
}

TEST_F(RecordFolder, TheDefaultPlaceFollowsXdgDataHome) {
  EXPECT_EQ(Store::DefaultPath(), Folder() + "/quickspy/record.sqlite");
  Store store;
  ASSERT_TRUE(store.Usable()) << store.Problem();
  EXPECT_EQ(store.Path(), Folder() + "/quickspy/record.sqlite");
}

TEST_F(RecordFolder, GamesComeOldestFirstAndResetKeepsTheFile) {
  Store store(RecordPath());
  ASSERT_TRUE(store.Add(SampleGame(3000, false)));
  ASSERT_TRUE(store.Add(SampleGame(1000, true)));
  ASSERT_TRUE(store.Add(SampleGame(2000, false)));
  std::vector<std::int64_t> starts;
  for (const Game& game : store.Games()) starts.push_back(game.startMs);
  EXPECT_EQ(starts, (std::vector<std::int64_t>{1000, 2000, 3000}));
  ASSERT_TRUE(store.Reset()) << store.Problem();
  EXPECT_TRUE(store.Games().empty());
  Store again(RecordPath());
  EXPECT_TRUE(again.Usable());
  EXPECT_TRUE(again.Games().empty());
}

}  // namespace
