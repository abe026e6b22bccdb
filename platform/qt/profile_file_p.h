// The profile's INI file, read and written only when it is a regular file, and written whole
// and atomically, only when what this run holds differs from it. Values are UTF-8 text.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

// The sections of an INI text by name, each with its entries by name; `order` keeps the place
// each had in the file (or its arrival after it), in which they are written back.
struct IniEntry {
  std::size_t order = 0;
  std::string value;
};
struct IniSection {
  std::size_t order = 0;
  std::map<std::string, IniEntry> entries;
};
using IniSections = std::map<std::string, IniSection>;

// The INI text of the sections, and the sections read back from such a text in one pass; names
// and values that need it are escaped as the Qt settings' INI files escape them.
std::string IniText(const IniSections& sections);
IniSections ParseIni(const std::string& text);

class ProfileFile {
 public:
  // Reads the file at `path` (a symlink to a regular file is followed). An absent file, or a
  // path under a folder that does not exist, is an empty profile. No path (there is no home),
  // anything else that is not a regular file, or a file that cannot be read, is a profile that
  // is never written: Problem() says why.
  static ProfileFile Load(const std::string& path);

  std::optional<std::string> Get(const std::string& section, const std::string& entry) const;
  void Set(const std::string& section, const std::string& entry, const std::string& value);
  void Remove(const std::string& section, const std::string& entry);
  void RemoveSection(const std::string& section);

  // Writes the file if a value differs from what was read, or the file was written meanwhile (by
  // another copy of the program: the one that saves last wins): whole, into a new file beside it
  // that then takes its place. Answers why it could not, or nothing when it did or had no need to.
  // New files of that kind left beside it by a run that was killed while writing, older than
  // this run, go once a write succeeds.
  std::optional<std::string> Save();

  const std::string& Path() const { return m_path; }

  // Why the file is left alone, or nothing.
  const std::optional<std::string>& Problem() const { return m_problem; }

 private:
  std::string m_path;
  IniSections m_sections;
  std::string m_textAsRead;      // the sections' text as read or last written
  std::string m_bytesOnDisk;     // the file's bytes then: another copy's write changes them
  std::size_t m_nextOrder = 0;   // the place of the next section or entry set
  std::optional<std::string> m_problem;
};
