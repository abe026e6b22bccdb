// The configuration, data and temporary folders, from the environment and the password database.
#include "platform/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

// Each folder comes from its environment variable if that holds an absolute path, and otherwise
// from a fallback: the home folder for configuration and data, /tmp for temporary files.
// ConfigFolder and DataFolder return an empty string when no home is found either, so their
// callers must test for it.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it sets no limit, hence the 16384 bytes.
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry {};
  passwd* found = nullptr;
  // A user without an entry also gives 0, with found left null, so both are tested.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      IsAbsolute(found->pw_dir)) {
    return found->pw_dir;
  }
  return std::string();
}

}  // namespace

std::string ConfigFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(config)) return config;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.config";
}

std::string DataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data)) return data;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.local/share";
}

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  struct stat status {};
  if (IsAbsolute(folder) && stat(folder, &status) == 0 && S_ISDIR(status.st_mode) && access(folder, W_OK | X_OK) == 0) {
    return folder;
  }
  return "/tmp";
}
