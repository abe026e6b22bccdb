// The document: its title and path, and the framework's new, open and save of a document whose
// data Serialize reads and writes.
#include "platform/document.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/frame.h"
#include "platform/qt/file_dialog_p.h"
#include "platform/qt/full_path_p.h"
#include "platform/view.h"
#include "platform/winapp.h"

namespace {

void ReportFileFailure(const char* lpszWhat, const char* lpszPath) {
  const CString text = CString(lpszWhat) + CString(lpszPath) + CString(".");
  AfxMessageBox(text, MB_ICONWARNING);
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
  std::error_code error;
  std::ifstream file;
  if (!std::filesystem::is_directory(lpszPathName, error)) file.open(lpszPathName, std::ios::binary);
  if (!file.is_open()) {
    ReportFileFailure("Cannot open file ", lpszPathName);
    return FALSE;
  }
  CArchive archive(false);
  Serialize(archive);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
  std::ofstream file(lpszPathName, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    ReportFileFailure("Cannot write file ", lpszPathName);
    return FALSE;
  }
  CArchive archive(true);
  Serialize(archive);
  file.close();
  if (file.fail()) {
    std::error_code error;
    std::filesystem::remove(lpszPathName, error);
    ReportFileFailure("Cannot write file ", lpszPathName);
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
