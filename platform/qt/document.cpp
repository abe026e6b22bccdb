// The document: its title and path, and the framework's new, open and save of a document whose
// data Serialize reads and writes.
#include "platform/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/frame.h"
#include "platform/qt/file_dialog_p.h"
#include "platform/qt/full_path_p.h"
#include "platform/replace_file.h"
#include "platform/view.h"
#include "platform/winapp.h"
#include "platform/translate.h"

namespace {

void ReportFileFailure(const char* lpszWhat, const char* lpszPath) {
  const CString text = CString(lpszWhat) + CString(lpszPath) + CString(".");
  AfxMessageBox(text, MB_ICONWARNING);
}

bool IsRegularFile(int file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

// Opened without waiting, since a FIFO or a device would block the program, and only a regular
// file counts as a document.
bool CanReadRegularFile(const char* lpszPath) {
  const int file = ::open(lpszPath, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return false;
  const bool regular = IsRegularFile(file);
  ::close(file);
  return regular;
}

// A new file at the path, made only if nothing stands there (not even a link: O_EXCL follows none), open for
// writing; -1 when it cannot be made.
int CreateNewFile(const char* lpszPath) {
  return ::open(lpszPath, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() = default;

void CDocument::SetTitle(const char* lpszTitle) {
  m_strTitle = lpszTitle;
  if (m_pView != nullptr && m_pView->GetParentFrame() != nullptr) m_pView->GetParentFrame()->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
  m_strPathName = AfxFullPath(lpszPathName);
  SetTitle(std::filesystem::path(m_strPathName.str()).filename().string().c_str());
  if (bAddToMRU && AfxGetApp() != nullptr) AfxGetApp()->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnNewDocument() {
  m_strPathName.Empty();
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
  if (!CanReadRegularFile(lpszPathName)) {
    ReportFileFailure(AfxTranslate("Framework", "Cannot open file "), lpszPathName);
    return FALSE;
  }
  CArchive archive(false);
  Serialize(archive);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
  // Only the file the user agreed to replace is replaced, by an empty one with its mode, through a
  // new file beside it renamed over it: a link put in its place meanwhile is replaced, never
  // written through. Anything but a regular file is left alone. Any other name is made new.
  struct stat status {};
  const bool replace = m_strReplacing == CString(lpszPathName) && ::stat(lpszPathName, &status) == 0;
  const int file = replace ? -1 : CreateNewFile(lpszPathName);
  const bool written = replace ? S_ISREG(status.st_mode) && ReplaceFile(lpszPathName, std::string(), status.st_mode & 07777) == 0
                               : file >= 0;
  if (!written) {
    ReportFileFailure(AfxTranslate("Framework", "Cannot write file "), lpszPathName);
    return FALSE;
  }
  CArchive archive(true);
  Serialize(archive);
  if (file >= 0 && ::close(file) != 0) {
    std::error_code error;
    std::filesystem::remove(lpszPathName, error);
    ReportFileFailure(AfxTranslate("Framework", "Cannot write file "), lpszPathName);
    return FALSE;
  }
  return TRUE;
}

void CDocument::Serialize(CArchive& /*ar*/) {}

void CDocument::UpdateAllViews(CView* pSender) {
  if (m_pView != nullptr && m_pView != pSender) m_pView->OnUpdate(pSender, 0, nullptr);
}

void CDocument::OnFileSave() {
  const std::optional<SaveChoice> choice = PromptSaveFileName(m_strPathName.IsEmpty() ? m_strTitle : m_strPathName);
  if (!choice) return;
  m_strReplacing = choice->replaces ? choice->path : CString();
  const BOOL saved = OnSaveDocument(choice->path);
  m_strReplacing.Empty();
  if (saved) SetPathName(choice->path);
}
