// The profile's INI file: read without following anything but a symlink to a regular file, and
// replaced whole through a new file beside it, so no reader ever sees half of it.
#include "platform/qt/profile_file_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// A profile of this program is a few hundred bytes; a far larger file is someone else's.
constexpr off_t kMaxProfileBytes = 1 << 20;

constexpr char kHex[] = "0123456789ABCDEF";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Without this, text made only of blanks would be cut at a position that does not exist.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Takes both letter cases, though the escapes written here use capitals. The -1 lets callers test
// a character and convert it with one function.
int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// Section and entry names: anything but letters, digits and "_-." as %XX.
std::string EscapedName(const std::string& name) {
  std::string escaped;
  for (const char c : name) {
    // std::isalnum is undefined for negative values, which a plain char above 0x7F may have.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '_' || c == '-' || c == '.') {
      escaped += c;
    } else {
      escaped += '%';
      // The high half of the byte, then the low half: a space is 0x20 and becomes %20, so "Recent
      // File List" is stored as Recent%20File%20List. Characters such as '=' and ']' cannot upset
      // the line's form this way.
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

std::string UnescapedName(const std::string& name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A percent sign without two hex digits after it stays as it is, so a hand-written "100%" is
    // read unchanged.
    if (name[i] == '%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 && HexValue(name[i + 2]) >= 0) {
      plain += static_cast<char>(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]));
      i += 2;
    } else {
      plain += name[i];
    }
  }
  return plain;
}

// Values: backslash, quote and control characters escaped; quoted when spaces at either end, a
// comma or a semicolon would otherwise change what a reader sees; a leading '@' doubled.
std::string EscapedValue(const std::string& value) {
  std::string escaped = value.starts_with('@') ? "@" : "";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '"': escaped += "\\\""; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\t': escaped += "\\t"; break;
      default:
        // Control characters without a short form become \x and two digits, such as \x1B for 0x1B.
        // Bytes from 0x80 up pass through as they are.
        if (byte < 0x20 || byte == 0x7F) {
          escaped += "\\x";
          escaped += kHex[byte >> 4];
          escaped += kHex[byte & 15];
        } else {
          escaped += c;
        }
    }
  }
  // ParseIni trims blanks around a value, so without the quotes a space at either end would be
  // lost. The empty check comes first because front and back need a character.
  const bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' ||
                                        value.find_first_of(",;") != std::string::npos);
  return quote ? '"' + escaped + '"' : escaped;
}

std::string UnescapedValue(const std::string& text) {
  std::string value;
  std::size_t i = text.starts_with("@@") ? 1 : 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // An escaped quote never gets here: the backslash before it is met first and takes the quote
    // along.
    if (c == '"') continue;  // quotes only keep what they enclose as it is
    // A lone backslash at the very end has nothing to escape and is kept.
    if (c != '\\' || i + 1 == text.size()) {
      value += c;
      continue;
    }
    const char next = text[++i];
    switch (next) {
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case 'x':
        if (i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
          value += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
          i += 2;
        }
        break;
      default: value += next;
    }
  }
  return value;
}

std::string Reason(const std::string& path, const char* what) { return path + ' ' + what; }

std::string SystemReason(const std::string& path, const char* doing, int error) {
  // The error number is passed in by the caller, since later calls may change errno. The result
  // carries no full stop, because SayOnce adds one.
  return std::string(doing) + ' ' + path + ": " + std::strerror(error);
}

// Reads the whole of a regular file, opened so that nothing else can make the read wait.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& problem) {
  // O_NONBLOCK keeps a pipe without a writer from blocking the open, and O_NOCTTY keeps a terminal
  // from becoming the process's controlling one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    problem = SystemReason(path, "cannot read", errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  // Asks about the opened file, not the path, which may have come to name something else since
  // Load looked.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = Reason(path, "is not a regular file");
  } else if (info.st_size > kMaxProfileBytes) {
    problem = Reason(path, "is too large to be a settings file");
  } else {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && static_cast<off_t>(text.size()) <= kMaxProfileBytes) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    if (got < 0) problem = SystemReason(path, "cannot read", errno);
  }
  close(fd);
  // The problem text doubles as the failure sign, so the caller must pass it in empty.
  if (!problem.empty()) return std::nullopt;
  return text;
}

// Writes the text into a new file in the target's folder and renames it over the target.
std::optional<std::string> ReplaceFile(const std::string& target, const std::string& text, mode_t mode) {
  // The new file lies beside the target because rename replaces a file in one step only within a
  // file system. mkostemp fills in the X characters.
  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return SystemReason(target, "cannot write", errno);
  std::size_t written = 0;
  int error = 0;
  while (written < text.size()) {
    // One write may take only part of the text, so the loop goes on from what was written; an
    // interrupted call is simply repeated.
    const ssize_t put = write(fd, text.data() + written, text.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    written += static_cast<std::size_t>(put);
  }
  // mkostemp creates the file for its owner only, so the wanted permissions are set here, before
  // the file gets its final name.
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  // The data goes to disk before the rename, or a crash could leave the target's name on an
  // incomplete file. Each step runs only while no error is recorded, so the first error is the one
  // reported.
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  // After any failure the old target still stands, and only the new file is removed.
  unlink(temporary.c_str());
  return SystemReason(target, "cannot write", error);
}

}  // namespace

std::string IniText(const IniSections& sections) {
  std::string text;
  for (const auto& [section, entries] : sections) {
    // A section emptied by RemoveSection or Remove leaves no header behind. Save relies on this
    // form when it compares two states.
    if (entries.empty()) continue;
    if (!text.empty()) text += '\n';
    text += '[' + EscapedName(section) + "]\n";
    for (const auto& [entry, value] : entries) text += EscapedName(entry) + '=' + EscapedValue(value) + '\n';
  }
  return text;
}

// Lenient towards hand-edited files: lines it cannot use are skipped. Comments are not stored, so
// they are gone once Save rewrites the file.
IniSections ParseIni(const std::string& text) {
  IniSections sections;
  IniEntries* current = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // A last line without a newline has its end at the text's size, so this steps past it and ends
    // the loop.
    start = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    line = Trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string name = UnescapedName(line.substr(1, line.size() - 2));
      const auto found = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == name; });
      // Adding a section may move the others in memory; current is set again at every such place
      // and so stays valid.
      current = found != sections.end() ? &found->second : &sections.emplace_back(name, IniEntries()).second;
      continue;
    }
    // The first '=' divides the line. A value may hold more of them, while one in a name is
    // written as %3D.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Entries before the first header go to "General", and a later [General] header continues the
    // same section.
    if (current == nullptr) current = &sections.emplace_back("General", IniEntries()).second;
    const std::string entry = UnescapedName(Trimmed(line.substr(0, equals)));
    const std::string value = UnescapedValue(Trimmed(line.substr(equals + 1)));
    const auto found = std::find_if(current->begin(), current->end(), [&](const auto& e) { return e.first == entry; });
    if (found != current->end()) {
      // When an entry occurs twice, the last value wins but keeps the first one's place.
      found->second = value;
    } else {
      current->emplace_back(entry, value);
    }
  }
  return sections;
}

ProfileFile ProfileFile::Load(const std::string& path) {
  ProfileFile profile;
  profile.m_path = path;
  struct stat link {};
  // lstat sees the link itself, which tells a missing file from a link whose target is missing. A
  // missing file or folder is no problem: the profile is just empty, as on a first run.
  if (lstat(path.c_str(), &link) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) profile.m_problem = SystemReason(path, "cannot read", errno);
    return profile;
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    profile.m_problem = Reason(path, "is a symbolic link to nothing");
    return profile;
  }
  if (!S_ISREG(info.st_mode)) {
    profile.m_problem = Reason(path, "is not a regular file");
    return profile;
  }
  std::string problem;
  if (const std::optional<std::string> text = ReadRegularFile(path, problem)) {
    profile.m_sections = ParseIni(*text);
    // The state as read is kept apart so that Save can tell whether anything changed.
    profile.m_asRead = profile.m_sections;
  } else {
    profile.m_problem = problem;
  }
  return profile;
}

// The pointer holds only until a section is added.
IniEntries* ProfileFile::FindSection(const std::string& section) {
  const auto found = std::find_if(m_sections.begin(), m_sections.end(), [&](const auto& s) { return s.first == section; });
  return found != m_sections.end() ? &found->second : nullptr;
}

const IniEntries* ProfileFile::FindSection(const std::string& section) const {
  const auto found = std::find_if(m_sections.begin(), m_sections.end(), [&](const auto& s) { return s.first == section; });
  return found != m_sections.end() ? &found->second : nullptr;
}

// Nothing means that the section or entry is missing; an entry with an empty value returns an
// empty string.
std::optional<std::string> ProfileFile::Get(const std::string& section, const std::string& entry) const {
  const IniEntries* entries = FindSection(section);
  if (entries == nullptr) return std::nullopt;
  const auto found = std::find_if(entries->begin(), entries->end(), [&](const auto& e) { return e.first == entry; });
  if (found == entries->end()) return std::nullopt;
  return found->second;
}

// A changed entry stays where it was and a new one goes to the end, so the file's order is stable.
void ProfileFile::Set(const std::string& section, const std::string& entry, const std::string& value) {
  IniEntries* entries = FindSection(section);
  if (entries == nullptr) entries = &m_sections.emplace_back(section, IniEntries()).second;
  const auto found = std::find_if(entries->begin(), entries->end(), [&](const auto& e) { return e.first == entry; });
  if (found != entries->end()) {
    found->second = value;
  } else {
    entries->emplace_back(entry, value);
  }
}

void ProfileFile::Remove(const std::string& section, const std::string& entry) {
  if (IniEntries* entries = FindSection(section)) std::erase_if(*entries, [&](const auto& e) { return e.first == entry; });
}

void ProfileFile::RemoveSection(const std::string& section) {
  if (IniEntries* entries = FindSection(section)) entries->clear();  // keeps its place, if refilled
}

std::optional<std::string> ProfileFile::Save() {
  // A file that could not be read properly is never overwritten.
  if (m_problem) return m_problem;
  // Both states are compared as written text, so setting an entry to its old value, or creating
  // and emptying a section, writes nothing.
  if (IniText(m_sections) == IniText(m_asRead)) return std::nullopt;
  // A symlink to a regular file stays a symlink: its target is what is replaced.
  std::error_code error;
  std::string target = m_path;
  struct stat info {};
  if (lstat(m_path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // Follows a chain of links to the final file; renaming over the link itself would replace the
    // link.
    target = std::filesystem::canonical(m_path, error).string();
    if (error) return Reason(m_path, "is a symbolic link to nothing");
  }
  // A new file is readable and writable by its owner only; an existing one keeps its permission
  // bits, with the file type masked off.
  mode_t mode = S_IRUSR | S_IWUSR;
  if (lstat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return Reason(m_path, "is not a regular file");
    mode = info.st_mode & 07777;
  } else {
    // On a first save the folders may not exist yet either.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    if (error) return SystemReason(m_path, "cannot write", error.value());
  }
  if (std::optional<std::string> failure = ReplaceFile(target, IniText(m_sections), mode)) return failure;
  // A second Save without further changes then finds nothing to write.
  m_asRead = m_sections;
  return std::nullopt;
}
