// The application's profile in a per-user INI file, and the recent-file list kept in it.
#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include "platform/qt/full_path_p.h"
#include "platform/qt/profile_file_p.h"
#include "platform/qt/text_p.h"
#include "platform/winapp.h"

namespace {

const char* const kRecentFileSection = "Recent File List";
const char* const kSettingsSection = "Settings";
const char* const kPreviewPagesEntry = "PreviewPages";

// <config>/<key>/<name>.ini, or <config>/<name>.ini without a key; <config> follows
// XDG_CONFIG_HOME, read anew each time.
std::string ProfilePath(const char* lpszRegistryKey, const char* lpszAppName) {
  // With the key "Acme" and the application "Draw", the path ends in /Acme/Draw.ini; with a null
  // or empty key it ends in /Draw.ini directly below the configuration folder.
  QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (lpszRegistryKey != nullptr && *lpszRegistryKey != '\0') path += u'/' + TextFromBytes(lpszRegistryKey);
  path += u'/' + TextFromBytes(lpszAppName) + QStringLiteral(".ini");
  return QFile::encodeName(path).toStdString();
}

// Each message once a run: the profile is read and written many times.
void SayOnce(const char* lpszAppName, const std::string& message) {
  static std::set<std::string> said;
  // The insertion succeeds only for a text not seen before, so the same problem met by later reads
  // stays silent.
  if (said.insert(message).second) std::cerr << (lpszAppName != nullptr ? lpszAppName : "") << ": " << message << ".\n";
}

// Reads the file anew at each call, so every getter sees what was last saved. A file with a
// problem yields a profile that SaveProfile refuses to write.
ProfileFile LoadProfile(const char* lpszRegistryKey, const char* lpszAppName) {
  ProfileFile profile = ProfileFile::Load(ProfilePath(lpszRegistryKey, lpszAppName));
  if (profile.Problem()) SayOnce(lpszAppName, "the settings file " + *profile.Problem() + "; it is left alone");
  return profile;
}

BOOL SaveProfile(ProfileFile& profile, const char* lpszAppName) {
  if (profile.Problem()) return FALSE;  // said when it was read
  // Save returns a reason when it fails and nothing when it succeeds, so a value here means
  // failure.
  if (const std::optional<std::string> failure = profile.Save()) {
    SayOnce(lpszAppName, "the settings were not saved: " + *failure);
    return FALSE;
  }
  return TRUE;
}

// Entries count from 1: index 0 is "File1".
std::string RecentFileEntry(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

// Has to come before the settings are loaded, because the key decides which file is read.
void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey;
  m_pszRegistryKey = m_strRegistryKey;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  m_nMaxMRU = nMaxMRU;
  m_recentFiles.clear();
  const ProfileFile profile = LoadProfile(m_pszRegistryKey, m_pszAppName);
  // Missing or empty entries are skipped and the rest close up: with File1 and File3 present,
  // File3 becomes the second in the list. A maximum of 0 reads none.
  for (std::size_t i = 0; i < nMaxMRU; ++i) {
    const std::optional<std::string> path = profile.Get(kRecentFileSection, RecentFileEntry(i));
    if (path && !path->empty()) m_recentFiles.emplace_back(*path);
  }
  m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

int CWinApp::ExitInstance() {
  ProfileFile profile = LoadProfile(m_pszRegistryKey, m_pszAppName);
  // With no list in use, the section in the file is left untouched.
  if (m_nMaxMRU > 0) {
    // Cleared first, so that a list shorter than the stored one leaves no old entries behind. The
    // section keeps its place in the file, and an unchanged list therefore causes no write.
    profile.RemoveSection(kRecentFileSection);
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i) {
      profile.Set(kRecentFileSection, RecentFileEntry(i), m_recentFiles[i].str());
    }
  }
  // 0 means that no page count was ever stored or picked, so no entry is made for it.
  if (m_nNumPreviewPages != 0) profile.Set(kSettingsSection, kPreviewPagesEntry, std::to_string(m_nNumPreviewPages));
  SaveProfile(profile, m_pszAppName);
  return 0;
}

// Text that is not a whole number, or does not fit an int, gives the default just as a missing
// entry does. A negative value wraps in the result: -1 comes back as the largest UINT.
UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
  const std::optional<std::string> text = LoadProfile(m_pszRegistryKey, m_pszAppName).Get(lpszSection, lpszEntry);
  bool isNumber = false;
  const int value = text ? QString::fromStdString(*text).toInt(&isNumber) : 0;
  return static_cast<UINT>(isNumber ? value : nDefault);
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
  ProfileFile profile = LoadProfile(m_pszRegistryKey, m_pszAppName);
  profile.Set(lpszSection, lpszEntry, std::to_string(nValue));
  return SaveProfile(profile, m_pszAppName);
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
  const std::optional<std::string> value = LoadProfile(m_pszRegistryKey, m_pszAppName).Get(lpszSection, lpszEntry);
  // An entry that exists with an empty value returns the empty string, not the default.
  return value ? CString(*value) : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
  ProfileFile profile = LoadProfile(m_pszRegistryKey, m_pszAppName);
  // A null entry removes the whole section, whatever the value is; a null value removes just the
  // one entry.
  if (lpszEntry == nullptr) {
    profile.RemoveSection(lpszSection);
  } else if (lpszValue == nullptr) {
    profile.Remove(lpszSection, lpszEntry);
  } else {
    profile.Set(lpszSection, lpszEntry, lpszValue);
  }
  return SaveProfile(profile, m_pszAppName);
}

void CWinApp::AddToRecentFileList(const char* lpszPathName) {
  if (m_nMaxMRU == 0 || lpszPathName == nullptr || *lpszPathName == '\0') return;
  // Made a full path first, so that the same file named in two ways is found as one entry.
  const CString path = AfxFullPath(lpszPathName);
  // Removing before inserting moves a known file to the front. With room for four, A B C D becomes
  // C A B D after C is opened, and then E C A B after E.
  std::erase(m_recentFiles, path);
  m_recentFiles.insert(m_recentFiles.begin(), path);
  if (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.resize(m_nMaxMRU);
}
