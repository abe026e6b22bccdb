// Files that cannot be the record: each leaves the store unusable with one reason, and every file
// in the record's folder (and what its links point at) exactly as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "record/record_store.h"
#include "record/sql/schema_p.h"
#include "tests/record/record_fixture.h"

namespace {

namespace fs = std::filesystem;

// How the probe runs: as it is, as a user who may not write the file (root may write anything),
// or unable to make any file grow, as on a full filesystem.
enum class Limit { None, NotTheOwner, NoRoomLeft };

struct ProbeResult {
  bool usable = true;
  bool added = true;
  std::string problem;
};

// A copy of the writer in a folder of its own that any user may enter: the build tree may lie
// under a folder only its owner can reach (a checkout in root's home), where the other user
// could not start the writer at all.
class ReachableWriter {
 public:
  ReachableWriter() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/quickspy-writer-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    m_folder = pattern;
    std::error_code error;
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec, error);
    if (!error) fs::copy_file(QUICKSPY_RECORD_WRITER, m_folder + "/writer", error);
    if (!error) m_path = m_folder + "/writer";
  }
  ~ReachableWriter() {
    std::error_code ignored;
    if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
  }
  ReachableWriter(const ReachableWriter&) = delete;
  ReachableWriter& operator=(const ReachableWriter&) = delete;
  const std::string& Path() const { return m_path; }

 private:
  std::string m_folder;
  std::string m_path;
};

// Runs the writer's probe on the path in a process of its own, under the limit.
ProbeResult Probe(const std::string& path, Limit limit) {
  const bool asAnotherUser = limit == Limit::NotTheOwner && geteuid() == 0;
  std::optional<ReachableWriter> copy;
  if (asAnotherUser) {
    copy.emplace();
    if (copy->Path().empty()) return {true, true, "the writer could not be copied where another user may start it"};
  }
  const std::string writer = copy ? copy->Path() : std::string(QUICKSPY_RECORD_WRITER);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (asAnotherUser) {
      const gid_t nogroup = 65534;
      if (setgroups(1, &nogroup) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
    }
    if (limit == Limit::NoRoomLeft) {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG, as with ENOSPC
      const rlimit none {0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
    }
    execl(writer.c_str(), writer.c_str(), "probe", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[1024];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(count));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ProbeResult result;
  std::istringstream fields(text);
  int usable = 1;
  int added = 1;
  fields >> usable >> added;
  std::getline(fields >> std::ws, result.problem);
  result.usable = usable != 0;
  result.added = added != 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result.problem = "the probe failed: " + text;
  return result;
}

// Every entry of the folder: a file's size and the hash of its bytes, a link's target, or its kind.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(in), {});
      entries[name] = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
    } else {
      entries[name] = "kind " + std::to_string(static_cast<int>(entry.status().type()));
    }
  }
  return entries;
}

// A record of one game written by the store, closed (its log folded into the file).
void WriteRecord(const std::string& path) {
  record::Store store(path);
  ASSERT_TRUE(store.Add(SampleGame(1000, false))) << store.Problem();
}

// Sets the file's schema version as a later program would, which also keeps its journal beside
// it in place of the write-ahead log.
void SetVersion(const std::string& path, int version) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
    db.setDatabaseName(QString::fromStdString(path));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("version"));
}

// The writer holding the file's write lock, as another program in the middle of a write would,
// from its construction until it is gone.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int output[2];
    int input[2];
    if (pipe(output) != 0 || pipe(input) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(output[1], STDOUT_FILENO);
      dup2(input[0], STDIN_FILENO);
      for (int fd : {output[0], output[1], input[0], input[1]}) close(fd);
      execl(QUICKSPY_RECORD_WRITER, QUICKSPY_RECORD_WRITER, "hold", path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(output[1]);
    close(input[0]);
    m_input = input[1];
    char said[8] = {};
    m_holding = read(output[0], said, 5) == 5 && std::string(said) == "held\n";
    close(output[0]);
  }
  ~LockHolder() {
    if (m_input >= 0) close(m_input);  // its input ends: it lets go and ends
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool Holding() const { return m_holding; }

 private:
  pid_t m_pid = -1;
  int m_input = -1;
  bool m_holding = false;
};

struct BadFile {
  const char* name;
  std::function<void(const std::string& folder, const std::string& path)> make;
  Limit limit;
  const char* reason;  // a part of the store's one reason, or parts of which one is, split by "|"
  bool held = false;   // another program holds the file's write lock meanwhile
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class BadFiles : public RecordFolder, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, LeaveTheStoreUnusableWithOneReasonAndEveryFileAsItWas) {
  const BadFile& bad = GetParam();
  bad.make(Folder(), RecordPath());
  if (HasFatalFailure()) return;
  std::optional<LockHolder> holder;
  if (bad.held) {
    holder.emplace(RecordPath());
    ASSERT_TRUE(holder->Holding());
  }
  const std::map<std::string, std::string> before = Snapshot(Folder());
  const ProbeResult result = Probe(RecordPath(), bad.limit);
  EXPECT_FALSE(result.usable && result.added) << "the store took a game";
  bool reasonGiven = false;
  std::istringstream reasons(bad.reason);
  for (std::string reason; std::getline(reasons, reason, '|');) reasonGiven |= result.problem.find(reason) != std::string::npos;
  EXPECT_TRUE(reasonGiven) << "the reason: " << result.problem;
  std::error_code ignored;
  fs::permissions(Folder(), fs::perms::owner_all, ignored);
  std::map<std::string, std::string> after = Snapshot(Folder());
  // SQLite's own empty log and index beside the file, which it could not remove, hold nothing.
  for (const char* side : {"record.sqlite-wal", "record.sqlite-shm"}) {
    const auto found = after.find(side);
    if (!before.contains(side) && found != after.end() && found->second.starts_with("0 bytes")) after.erase(found);
  }
  EXPECT_EQ(after, before);
}

const BadFile kBadFiles[] = {
    {"NotADatabase",
     [](const std::string&, const std::string& path) {
       std::ofstream(path) << "score,colour\n130,2\n" << std::string(5000, 'x') << '\n';
     },
     Limit::None, "is not a record of games"},
    {"NewerSchema",
     [](const std::string&, const std::string& path) {
       WriteRecord(path);
       SetVersion(path, record::kSchemaVersion + 1);
     },
     Limit::None, "newer Quickspy"},
    {"ReadOnly",
     [](const std::string& folder, const std::string& path) {
       WriteRecord(path);
       fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
     },
     // Permission denied: the other user cannot reach the folder at all (a private TMPDIR).
     Limit::NotTheOwner, "read-only|Permission denied"},
    {"NoRoomLeft", [](const std::string&, const std::string& path) { WriteRecord(path); }, Limit::NoRoomLeft,
     "cannot"},
    {"HeldByAnotherProgram", [](const std::string&, const std::string& path) { WriteRecord(path); }, Limit::None,
     "in use by another program", true},
    {"LinkToADevice", [](const std::string&, const std::string& path) { fs::create_symlink("/dev/zero", path); },
     Limit::None, "is not a regular file"},
    {"Fifo", [](const std::string&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     Limit::None, "is not a regular file"},
    {"LinkToAFifo",
     [](const std::string& folder, const std::string& path) {
       ASSERT_EQ(mkfifo((folder + "/elsewhere").c_str(), 0600), 0);
       fs::create_symlink(folder + "/elsewhere", path);
     },
     Limit::None, "is not a regular file"},
    {"LinkToNothing",
     [](const std::string& folder, const std::string& path) { fs::create_symlink(folder + "/gone", path); },
     Limit::None, "symbolic link to nothing"},
    {"Folder", [](const std::string&, const std::string& path) { fs::create_directory(path); }, Limit::None,
     "is not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Record, BadFiles, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

}  // namespace
