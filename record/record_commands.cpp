// The Statistics menu's commands: each says in a message box (plain text) what went wrong.
#include "record/record_commands.h"

#include <sys/stat.h>

#include <QString>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/file_dialog.h"
#include "platform/replace_file.h"
#include "platform/translate.h"
#include "platform/winapp.h"
#include "record/statistics_window.h"

namespace record {

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

void Tell(const QString& text) { AfxMessageBox(text.toUtf8().constData(), MB_ICONWARNING); }

// Whether the store can be used; if not, the player is told why.
bool ToldIfUnusable(const Store& store) {
  // The answer is true when the store is unusable and the message has already been shown, so a
  // caller just returns.
  if (store.Usable()) return false;
  Tell(Utf8(AfxTranslate("Statistics", "The record cannot be used: %1")).arg(Utf8(store.Problem().c_str())));
  return true;
}

}  // namespace

void ShowStatistics(const Store& store, HWND owner) {
  if (ToldIfUnusable(store)) return;
  // The window is handed figures computed beforehand, not the store itself.
  ShowStatisticsWindow(ComputeStatistics(store.StatisticsFacts()), owner);
}

void ExportRecord(const Store& store) {
  if (ToldIfUnusable(store)) return;
  CFileDialog dialog(FALSE, "quickspy-record.csv");
  if (dialog.DoModal() != IDOK) return;
  const std::string path(dialog.GetPathName());
  if (const std::string problem = ExportRecordToFile(store, path); !problem.empty()) {
    // Both texts go into one arg call, which fills %1 and %2 in a single pass: a path such as
    // "a%2.csv" is shown as it is, where chained calls would put the problem inside it.
    Tell(Utf8(AfxTranslate("Statistics", "The record could not be exported to %1: %2"))
             .arg(Utf8(path.c_str()), Utf8(problem.c_str())));
  }
}

void ResetRecord(Store& store) {
  if (ToldIfUnusable(store)) return;
  const char* question = AfxTranslate("Statistics", "Remove every game from your record? This cannot be undone.");
  // No is the default button, and Esc or the close box also answer No, so only a deliberate Yes
  // gets past this line.
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
  if (!store.Reset()) {
    Tell(Utf8(AfxTranslate("Statistics", "The record could not be reset: %1")).arg(Utf8(store.Problem().c_str())));
  }
}

std::string ExportRecordToFile(const Store& store, const std::string& path) {
  std::ostringstream csv;
  // The whole CSV is built in memory first, so a failed read returns before the disk is touched.
  if (!store.ExportCsv(csv)) return store.Problem().empty() ? std::string("the record cannot be read") : store.Problem();
  // A symbolic link stays one: its target is replaced. Anything but a regular file is left alone.
  std::string target = path;
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    std::error_code error;
    // canonical follows a chain of links to its end and fails if nothing is there.
    target = std::filesystem::canonical(path, error).string();
    if (error) return "it is a symbolic link to nothing";
  }
  // A new file gets 0644; an existing one keeps its own permission bits, so 0600 stays 0600.
  mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  if (lstat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    mode = info.st_mode & 07777;
  }
  // A non-zero result is taken as an errno value and put into words.
  if (const int failure = ReplaceFile(target, csv.str(), mode); failure != 0) return std::strerror(failure);
  return {};
}

}  // namespace record
