// A program writing games is killed with SIGKILL at random moments, 200 times over one file: every
// game it had committed before is read back whole, and no game is ever found in part.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "record/record_store.h"
#include "tests/record/record_fixture.h"

namespace {

// Starts the writer on the file with its games' first start time; answers its pid and the read
// end of its output.
pid_t StartWriter(const std::string& path, std::int64_t first, int& output) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const std::string firstText = std::to_string(first);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(QUICKSPY_RECORD_WRITER, QUICKSPY_RECORD_WRITER, "write", path.c_str(), firstText.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  output = pipeEnds[0];
  return pid;
}

// Reads the writer's output until its first line, the first game committed; answers what it read.
std::string FirstLine(int output) {
  std::string text;
  char buffer[256];
  for (ssize_t count; text.find('\n') == std::string::npos && (count = read(output, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

// The start times the writer printed (after what was read of it already): the games it had committed.
std::set<std::int64_t> Committed(int output, std::string text = std::string()) {
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(output, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
  close(output);
  std::set<std::int64_t> starts;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
    starts.insert(std::stoll(text.substr(begin, end - begin)));
  }
  return starts;
}

TEST_F(RecordFolder, AKillAtAnyMomentLosesAtMostTheGameBeingWritten) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // The first run makes the file and is killed after its first game: the kills of the others come
  // at random within twice that time and 20 ms more, so that the writer's start, its opening of
  // the file and several games are all within their reach, on a slow machine as on a fast one.
  std::uniform_int_distribution<long> delayUs;
  std::set<std::int64_t> committed;
  for (int run = 0; run < 200; ++run) {
    int output = -1;
    const auto started = std::chrono::steady_clock::now();
    const pid_t writer = StartWriter(RecordPath(), std::int64_t{run} * 1'000'000, output);
    ASSERT_GT(writer, 0);
    std::string read;
    if (run == 0) {
      read = FirstLine(output);
      const auto firstGame = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
      delayUs = std::uniform_int_distribution<long>(0, 2 * firstGame.count() + 20'000);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    }
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the writer ended by itself, status " << status;
    committed.merge(Committed(output, read));

    record::Store store(RecordPath());
    ASSERT_TRUE(store.Usable()) << "run " << run << ": " << store.Problem();
    const std::vector<record::Game> games = store.Games();
    std::set<std::int64_t> starts;
    for (record::Game game : games) {
      starts.insert(game.startMs);
      game.id = 0;
      ASSERT_EQ(game, SampleGame(game.startMs, game.startMs % 2000 == 0)) << "run " << run << ": game " << game.startMs
                                                                          << " is not whole";
    }
    for (std::int64_t start : committed) ASSERT_TRUE(starts.contains(start)) << "run " << run << ": game " << start << " is lost";
    // Beyond what the writer said it committed, at most the one game in flight of each run.
    ASSERT_LE(games.size(), committed.size() + static_cast<std::size_t>(run) + 1) << "run " << run;
  }
  EXPECT_GT(committed.size(), 1u) << "no kill came after a game was written: the test proves nothing";
}

}  // namespace
