// The Open and Save As dialogs on Qt's file dialog, with the single filter for every file.
#include "platform/qt/file_dialog_p.h"

#include <QFileDialog>
#include <QString>

#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"
#include "platform/winapp.h"

namespace {

const QString kAllFiles = QStringLiteral("All Files (*)");

QWidget* DialogOwner() {
  const CWnd* main = AfxGetMainWnd();
  return main != nullptr && main->GetWindow() != nullptr ? main->GetWindow()->widget : nullptr;
}

std::optional<CString> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return CStringFromText(path);
}

}  // namespace

std::optional<CString> PromptOpenFileName() {
  return Chosen(QFileDialog::getOpenFileName(DialogOwner(), QStringLiteral("Open"), QString(), kAllFiles));
}

std::optional<CString> PromptSaveFileName(const char* lpszOffered) {
  return Chosen(
      QFileDialog::getSaveFileName(DialogOwner(), QStringLiteral("Save As"), TextFromBytes(lpszOffered), kAllFiles));
}
