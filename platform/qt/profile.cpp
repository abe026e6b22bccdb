// The application's profile in a per-user INI file, and the recent-file list kept in it.
#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include <QString>

#include "platform/qt/full_path_p.h"
#include "platform/qt/profile_file_p.h"
#include "platform/qt/text_p.h"
#include "platform/user_folders.h"
#include "platform/winapp.h"

namespace {

const char* const kRecentFileSection = "Recent File List";
const char* const kSettingsSection = "Settings";
const char* const kPreviewPagesEntry = "PreviewPages";

// <config>/<key>/<name>.ini, or <config>/<name>.ini without a key, by the XDG rules read anew each
// time; empty when the user has no home.
std::string ProfilePath(const char* lpszRegistryKey, const char* lpszAppName) {
  std::string path = ConfigFolder();
  if (path.empty()) return path;
  if (lpszRegistryKey != nullptr && *lpszRegistryKey != '\0') path += '/' + std::string(lpszRegistryKey);
  return path + '/' + (lpszAppName != nullptr ? lpszAppName : "") + ".ini";
}

// Each message once a run: the profile is read and written many times.
void SayOnce(const char* lpszAppName, const std::string& message) {
  static std::set<std::string> said;
  // The insertion succeeds only for a text not seen before, so the same problem met by later reads
  // stays silent.
  if (said.insert(message).second) std::cerr << (lpszAppName != nullptr ? lpszAppName : "") << ": " << message << ".\n";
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

ProfileFile& CWinApp::Profile() {
  const std::string path = ProfilePath(m_pszRegistryKey, m_pszAppName);
  if (m_pProfile == nullptr || m_pProfile->Path() != path) {
    m_pProfile = std::make_shared<ProfileFile>(ProfileFile::Load(path));
    if (m_pProfile->Problem()) SayOnce(m_pszAppName, "the settings file " + *m_pProfile->Problem() + "; it is left alone");
  }
  return *m_pProfile;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  m_nMaxMRU = nMaxMRU;
  m_recentFiles.clear();
  const ProfileFile& profile = Profile();
  for (std::size_t i = 0; i < nMaxMRU; ++i) {
    const std::optional<std::string> path = profile.Get(kRecentFileSection, RecentFileEntry(i));
    if (!path || path->empty()) continue;
    if (path->find('\0') != std::string::npos) {  // no file's path holds one: the entry is someone else's
      SayOnce(m_pszAppName, "the recent file " + std::to_string(i + 1) + " holds a NUL byte; it is left out");
      continue;
    }
    m_recentFiles.emplace_back(*path);
  }
  m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveSettings() {
  ProfileFile& profile = Profile();
  if (m_nMaxMRU > 0) {
    profile.RemoveSection(kRecentFileSection);
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i) {
      profile.Set(kRecentFileSection, RecentFileEntry(i), m_recentFiles[i].str());
    }
  }
  SaveProfile(profile, m_pszAppName);
}

int CWinApp::ExitInstance() {
  // The page count is a signed number in the profile, as GetProfileInt read it.
  if (m_nNumPreviewPages != 0) {
    Profile().Set(kSettingsSection, kPreviewPagesEntry, std::to_string(static_cast<int>(m_nNumPreviewPages)));
  }
  SaveSettings();
  return 0;
}

UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
  const std::optional<std::string> text = Profile().Get(lpszSection, lpszEntry);
  bool isNumber = false;
  const int value = text ? QString::fromStdString(*text).toInt(&isNumber) : 0;
  return static_cast<UINT>(isNumber ? value : nDefault);
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
  ProfileFile& profile = Profile();
  profile.Set(lpszSection, lpszEntry, std::to_string(nValue));
  return SaveProfile(profile, m_pszAppName);
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault) {
  const std::optional<std::string> value = Profile().Get(lpszSection, lpszEntry);
  return value ? CString(*value) : CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue) {
  ProfileFile& profile = Profile();
  if (lpszEntry == nullptr) {
    profile.RemoveSection(lpszSection);
  } else if (lpszValue == nullptr) {
    profile.Remove(lpszSection, lpszEntry);
  } else {
    profile.Set(lpszSection, lpszEntry, lpszValue);
  }
  return SaveProfile(profile, m_pszAppName);
}

// Saved at once, so that an end of the program that skips ExitInstance (the display's death)
// loses nothing the user did.
void CWinApp::AddToRecentFileList(const char* lpszPathName) {
  if (m_nMaxMRU == 0 || lpszPathName == nullptr || *lpszPathName == '\0') return;
  const CString path = AfxFullPath(lpszPathName);
  std::erase(m_recentFiles, path);
  m_recentFiles.insert(m_recentFiles.begin(), path);
  if (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.resize(m_nMaxMRU);
  SaveSettings();
}
