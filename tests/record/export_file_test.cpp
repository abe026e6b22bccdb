// The Export Record command's file: written whole through a new file beside it, a symbolic link's
// target replaced, and anything but a regular file (a FIFO, a link to one, a path under a file)
// left as it was with the reason said.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "record/record_commands.h"
#include "record/record_store.h"
#include "tests/record/record_fixture.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ExportFileTest : public RecordFolder {
 protected:
  void SetUp() override {
    RecordFolder::SetUp();
    record::Store store(RecordPath());
    ASSERT_TRUE(store.Add(SampleGame(1'766'000'000'000, false))) << store.Problem();
    std::ostringstream csv;
    ASSERT_TRUE(store.ExportCsv(csv));
    m_csv = csv.str();
  }
  std::string m_csv;  // what the store's own export writes
};

TEST_F(ExportFileTest, WritesTheWholeExportOverAFileOrThroughALink) {
  record::Store store(RecordPath());
  const std::string fresh = Folder() + "/fresh.csv";
  EXPECT_EQ(record::ExportRecordToFile(store, fresh), "");
  EXPECT_EQ(Bytes(fresh), m_csv);
  struct stat info {};
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);

  const std::string old = Folder() + "/old.csv";
  std::ofstream(old) << std::string(100000, 'x');
  ASSERT_EQ(chmod(old.c_str(), 0600), 0);
  const std::string link = Folder() + "/link.csv";
  ASSERT_EQ(symlink(old.c_str(), link.c_str()), 0);
  EXPECT_EQ(record::ExportRecordToFile(store, link), "");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Bytes(old), m_csv);
  ASSERT_EQ(stat(old.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);  // the file keeps its mode
}

TEST_F(ExportFileTest, LeavesAnythingButARegularFileAsItWas) {
  record::Store store(RecordPath());
  const std::string fifo = Folder() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string toFifo = Folder() + "/to-fifo.csv";
  ASSERT_EQ(symlink(fifo.c_str(), toFifo.c_str()), 0);
  const std::string file = Folder() + "/file";
  std::ofstream(file) << "kept";
  struct Case {
    std::string path;
    std::string reason;
  };
  for (const Case& c : {Case{fifo, "it is not a regular file"}, Case{toFifo, "it is not a regular file"},
                        Case{file + "/under.csv", "Not a directory"},
                        Case{Folder() + "/dangling.csv", "it is a symbolic link to nothing"}}) {
    if (c.path.ends_with("dangling.csv")) {
      ASSERT_EQ(symlink((Folder() + "/gone").c_str(), c.path.c_str()), 0);
    }
    EXPECT_EQ(record::ExportRecordToFile(store, c.path), c.reason) << c.path;
  }
  struct stat info {};
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(toFifo));
  EXPECT_EQ(Bytes(file), "kept");
  std::vector<std::string> beside;  // the record's own files aside, nothing new beside them
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    if (!entry.path().filename().string().starts_with("record.sqlite")) beside.push_back(entry.path().filename());
  }
  std::ranges::sort(beside);
  EXPECT_EQ(beside, (std::vector<std::string>{"dangling.csv", "fifo", "file", "to-fifo.csv"}));
}

}  // namespace
