// The Open and Save As dialogs on Qt's file dialog, with the single filter "All Files (*.*)",
// which lists every file, those without a dot in their names too; CFileDialog runs them.
#include "platform/qt/file_dialog_p.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPointer>
#include <QString>

#include "platform/file_dialog.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"

namespace {

// The filter's name is the one the user knows; its pattern would hide names without a dot.
void ListEveryFile(QFileDialog& dialog) {
  const auto everyFile = [&dialog] {
    if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({});
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, everyFile);
  everyFile();
}

// The file chosen; with `existed`, whether something stood at its name at the moment the dialog
// was accepted (after asking, for Save As, whether to replace it).
std::optional<CString> RunFileDialog(const QString& title, QFileDialog::AcceptMode mode, const QString& offered,
                                     bool* existed = nullptr) {
  // On the heap: a handler run inside the dialog's loop may destroy the owner, and the dialog with it.
  const QPointer<QFileDialog> dialog = new QFileDialog(MainWindowWidget(), title);
  dialog->setOption(QFileDialog::DontUseNativeDialog);  // the same dialog on every desktop
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setNameFilter(TranslatedText("Framework", "All Files (*.*)"));
  ListEveryFile(*dialog);
  if (!offered.isEmpty()) dialog->selectFile(offered);
  if (existed != nullptr) {
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [existed](const QString& file) {
      struct stat status {};
      *existed = ::lstat(QFile::encodeName(file).constData(), &status) == 0;
    });
  }
  const bool accepted = RunModal(*dialog) == QDialog::Accepted;
  std::optional<CString> chosen;
  if (!dialog.isNull() && accepted && !dialog->selectedFiles().isEmpty()) {
    chosen = CStringFromText(dialog->selectedFiles().front());
  }
  delete dialog.data();
  return chosen;
}

}  // namespace

std::optional<CString> PromptOpenFileName() {
  return RunFileDialog(TranslatedText("Framework", "Open"), QFileDialog::AcceptOpen, QString());
}

std::optional<SaveChoice> PromptSaveFileName(const char* lpszOffered) {
  bool existed = false;
  const std::optional<CString> path =
      RunFileDialog(TranslatedText("Framework", "Save As"), QFileDialog::AcceptSave, TextFromBytes(lpszOffered), &existed);
  if (!path) return std::nullopt;
  return SaveChoice{*path, existed};
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszFileName)
    : m_bOpenFileDialog(bOpenFileDialog), m_strOffered(lpszFileName != nullptr ? lpszFileName : "") {}

INT_PTR CFileDialog::DoModal() {
  std::optional<CString> chosen;
  if (m_bOpenFileDialog) {
    chosen = PromptOpenFileName();
  } else if (std::optional<SaveChoice> choice = PromptSaveFileName(m_strOffered)) {
    chosen = choice->path;
  }
  if (!chosen) return IDCANCEL;
  m_strPathName = *chosen;
  return IDOK;
}
