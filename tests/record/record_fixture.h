// A private XDG_DATA_HOME for each test of the record, and games shown as their rows when they differ.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "record/games.h"
#include "record/record_csv.h"
#include "tests/record/sample_game.h"

class RecordFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/quickspy-record-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    const char* old = getenv("XDG_DATA_HOME");
    m_oldDataHome = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
  }
  void TearDown() override {
    if (m_oldDataHome) {
      setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    std::error_code ignored;
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_folder, ignored);
  }
  const std::string& Folder() const { return m_folder; }
  std::string RecordPath() const { return m_folder + "/record.sqlite"; }

 private:
  std::string m_folder;
  std::optional<std::string> m_oldDataHome;
};

namespace record {
// A game in a failure message: its rows as the export writes them.
inline void PrintTo(const Game& game, std::ostream* out) {
  *out << "\n";
  WriteCsv({game}, *out);
}
}  // namespace record
