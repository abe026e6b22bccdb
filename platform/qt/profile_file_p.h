// The profile's INI file, read and written only when it is a regular file, and written whole
// and atomically, only when a value changed. Values are UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

using IniEntries = std::vector<std::pair<std::string, std::string>>;
using IniSections = std::vector<std::pair<std::string, IniEntries>>;

// The INI text of the sections, and the sections read back from such a text; names and values
// that need it are escaped as the Qt settings' INI files escape them.
std::string IniText(const IniSections& sections);
IniSections ParseIni(const std::string& text);

class ProfileFile {
 public:
  // Reads the file at `path` (a symlink to a regular file is followed). An absent file, or a
  // path under a folder that does not exist, is an empty profile. Anything else that is not a
  // regular file, or cannot be read, is a profile that is never written: Problem() says why.
  static ProfileFile Load(const std::string& path);

  std::optional<std::string> Get(const std::string& section, const std::string& entry) const;
  void Set(const std::string& section, const std::string& entry, const std::string& value);
  void Remove(const std::string& section, const std::string& entry);
  void RemoveSection(const std::string& section);

  // Writes the file if a value differs from what was read: whole, into a new file beside it that
  // then takes its place. Answers why it could not, or nothing when it did or had no need to.
  std::optional<std::string> Save();

  // Why the file is left alone, or nothing.
  const std::optional<std::string>& Problem() const { return m_problem; }

 private:
  IniEntries* FindSection(const std::string& section);
  const IniEntries* FindSection(const std::string& section) const;

  std::string m_path;
  IniSections m_sections;
  IniSections m_asRead;
  std::optional<std::string> m_problem;
};
