// The application's profile in a per-user INI file, and the recent-file list kept in it.
#include <algorithm>
#include <memory>
#include <string>

#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "platform/qt/full_path_p.h"
#include "platform/qt/text_p.h"
#include "platform/winapp.h"

namespace {

const char* const kRecentFileSection = "Recent File List";
const char* const kSettingsSection = "Settings";
const char* const kPreviewPagesEntry = "PreviewPages";

// <config>/<key>/<name>.ini, or <config>/<name>.ini without a key; <config> follows
// XDG_CONFIG_HOME, read anew each time.
std::unique_ptr<QSettings> OpenProfile(const char* lpszRegistryKey, const char* lpszAppName) {
  QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (lpszRegistryKey != nullptr && *lpszRegistryKey != '\0') path += u'/' + TextFromBytes(lpszRegistryKey);
  path += u'/' + TextFromBytes(lpszAppName) + QStringLiteral(".ini");
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString KeyOf(const char* lpszSection, const char* lpszEntry) {
  return TextFromBytes(lpszSection) + u'/' + TextFromBytes(lpszEntry);
}

CString RecentFileEntry(std::size_t index) { return CString("File") + CString(std::to_string(index + 1)); }

}  // namespace

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey;
  m_pszRegistryKey = m_strRegistryKey;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  m_nMaxMRU = nMaxMRU;
  m_recentFiles.clear();
  for (std::size_t i = 0; i < nMaxMRU; ++i) {
    const CString path = GetProfileString(kRecentFileSection, RecentFileEntry(i));
    if (!path.IsEmpty()) m_recentFiles.push_back(path);
  }
  m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

int CWinApp::ExitInstance() {
  if (m_nMaxMRU > 0) {
    WriteProfileString(kRecentFileSection, nullptr, nullptr);
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i) {
      WriteProfileString(kRecentFileSection, RecentFileEntry(i), m_recentFiles[i]);
    }
  }
  if (m_nNumPreviewPages != 0) {
    WriteProfileInt(kSettingsSection, kPreviewPagesEntry, static_cast<int>(m_nNumPreviewPages));
  }
  return 0;
}

UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
  bool isNumber = false;
  const int value = OpenProfile(m_pszRegistryKey, m_pszAppName)->value(KeyOf(lpszSection, lpszEntry)).toInt(&isNumber);
  return static_cast<UINT>(isNumber ? value : nDefault);
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
  const std::unique_ptr<QSettings> profile = OpenProfile(m_pszRegistryKey, m_pszAppName);
  profile->setValue(KeyOf(lpszSection, lpszEntry), nValue);
  profile->sync();
  return profile->status() == QSettings::NoError ? TRUE : FALSE;
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
  const QVariant value = OpenProfile(m_pszRegistryKey, m_pszAppName)->value(KeyOf(lpszSection, lpszEntry));
  return value.isValid() ? CStringFromText(value.toString()) : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
  const std::unique_ptr<QSettings> profile = OpenProfile(m_pszRegistryKey, m_pszAppName);
  if (lpszEntry == nullptr) {
    profile->remove(TextFromBytes(lpszSection));
  } else if (lpszValue == nullptr) {
    profile->remove(KeyOf(lpszSection, lpszEntry));
  } else {
    profile->setValue(KeyOf(lpszSection, lpszEntry), TextFromBytes(lpszValue));
  }
  profile->sync();
  return profile->status() == QSettings::NoError ? TRUE : FALSE;
}

void CWinApp::AddToRecentFileList(const char* lpszPathName) {
  if (m_nMaxMRU == 0 || lpszPathName == nullptr || *lpszPathName == '\0') return;
  const CString path = AfxFullPath(lpszPathName);
  std::erase(m_recentFiles, path);
  m_recentFiles.insert(m_recentFiles.begin(), path);
  if (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.resize(m_nMaxMRU);
}
