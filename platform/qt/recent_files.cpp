// The recent-file commands: opening an entry, and the entries shown in a menu.
#include <algorithm>

#include "platform/qt/frame_menus_p.h"
#include "platform/winapp.h"

void CWinApp::OnOpenRecentFile(UINT nID) {
  const std::size_t index = nID - ID_FILE_MRU_FILE1;
  if (index >= m_recentFiles.size()) return;
  const CString path = m_recentFiles[index];
  // A failed open has said why already; the entry is of no use any more.
  if (OpenDocumentFile(path) == nullptr) {
    std::erase(m_recentFiles, path);
    SaveSettings();
  }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  if (auto* item = dynamic_cast<MenuItemCmdUI*>(pCmdUI)) item->ShowRecentFiles(m_recentFiles);
  pCmdUI->Enable(m_recentFiles.empty() ? FALSE : TRUE);
}
