// The export of the record from the command line: read whole first, so that a record that cannot
// be read leaves FILE alone, and never written over the record's own file.
#include "app/record_export_option.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "record/record_csv.h"
#include "record/record_store.h"

namespace {

constexpr std::string_view kOption = "--export-record";

// The record's CSV text, or the reason it cannot be read.
bool RecordCsv(std::string& csv, std::string& problem) {
  const std::string path = record::Store::DefaultPath();
  struct stat info {};
  std::ostringstream text;
  if (path.empty() || (lstat(path.c_str(), &info) != 0 && errno == ENOENT)) {
    record::WriteCsv({}, text);
  } else {
    const record::Store store(path);
    if (!store.Usable()) {
      problem = "the record " + store.Problem();
      return false;
    }
    store.ExportCsv(text);
  }
  csv = text.str();
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Writes the text to the file, made or emptied first; answers the reason it could not, or empty.
std::string WriteFile(const std::string& path, const std::string& text) {
  if (SameFile(path, record::Store::DefaultPath())) return path + " is the record itself";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(fd, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const int error = count < 0 ? errno : EIO;
      close(fd);
      return "cannot write " + path + ": " + std::strerror(error);
    }
    written += static_cast<std::size_t>(count);
  }
  if (close(fd) != 0) return "cannot write " + path + ": " + std::strerror(errno);
  return std::string();
}

}  // namespace

std::optional<int> AnswerRecordExport(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    std::optional<std::string> file;
    if (argument == kOption) {
      if (i + 1 < argc && argv[i + 1] != nullptr) file = argv[i + 1];
    } else if (argument.starts_with(std::string(kOption) + '=')) {
      file = std::string(argument.substr(kOption.size() + 1));
    } else {
      continue;
    }
    if (!file || file->empty()) {
      err << "quickspy: --export-record needs a FILE to write (- for standard output).\n";
      return 1;
    }
    std::string csv;
    std::string problem;
    if (RecordCsv(csv, problem)) {
      if (*file == "-") {
        out << csv;
        out.flush();
        if (!out) problem = "cannot write the standard output";
      } else {
        problem = WriteFile(*file, csv);
      }
    }
    if (problem.empty()) return 0;
    err << "quickspy: " << problem << ".\n";
    return 1;
  }
  return std::nullopt;
}
