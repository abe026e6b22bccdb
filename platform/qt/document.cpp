// The document: its title and path, and the framework's new, open and save of a document whose
// data Serialize reads and writes.
#include "platform/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/frame.h"
#include "platform/qt/file_dialog_p.h"
#include "platform/qt/full_path_p.h"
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

// The regular file at the path, made or emptied, open for writing; -1 when there is none. A
// path that names something other than a regular file is left alone.
int OpenRegularFileForWriting(const char* lpszPath) {
  struct stat status {};
  if (::stat(lpszPath, &status) == 0 && !S_ISREG(status.st_mode)) return -1;
  const int file = ::open(lpszPath, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (file >= 0 && !IsRegularFile(file)) {  // put in its place meanwhile
    ::close(file);
    return -1;
  }
  return file;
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
  const int file = OpenRegularFileForWriting(lpszPathName);
  if (file < 0) {
    ReportFileFailure(AfxTranslate("Framework", "Cannot write file "), lpszPathName);
    return FALSE;
  }
  CArchive archive(true);
  Serialize(archive);
  if (::close(file) != 0) {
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
  const std::optional<CString> path = PromptSaveFileName(m_strPathName.IsEmpty() ? m_strTitle : m_strPathName);
  if (path && OnSaveDocument(*path)) SetPathName(*path);
}
