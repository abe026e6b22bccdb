// The profile's INI file: read without following anything but a symlink to a regular file, and
// replaced whole through a new file beside it, so no reader ever sees half of it.
#include "platform/qt/profile_file_p.h"

#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// A profile of this program is a few hundred bytes; a far larger file is someone else's.
constexpr off_t kMaxProfileBytes = 1 << 20;

constexpr char kHex[] = "0123456789ABCDEF";

// Strips spaces and tabs only. A text of nothing else gives an empty string; past that check the
// second search cannot fail, as at least one other character exists.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Takes both cases, though the escapes written here use capitals. The -1 is what callers test
// before they combine two digits, so it must stay outside 0 to 15.
int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// Section and entry names: anything but letters, digits and "_-." as %XX.
std::string EscapedName(const std::string& name) {
  // "Recent File List" becomes "Recent%20File%20List": a space is 0x20, so its halves index 2 and
  // 0. As '%', '=', '[' and ']' are escaped too, a written name can neither end a section header
  // early nor move the first '=' of an entry line.
  std::string escaped;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '_' || c == '-' || c == '.') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

std::string UnescapedName(const std::string& name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Both digits must exist and be valid, else the '%' is kept as an ordinary character: "50%"
    // and "%zz" come back unchanged.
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
  // Line breaks leave here as escapes, so a value stays on one line, which ParseIni depends on.
  // For example, "@a b " is written as "@@a b " within quotes: the '@' is doubled, and the
  // trailing space needs the quotes to survive ParseIni's trimming.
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
        if (byte < 0x20 || byte == 0x7F) {
          escaped += "\\x";
          escaped += kHex[byte >> 4];
          escaped += kHex[byte & 15];
        } else {
          escaped += c;
        }
    }
  }
  const bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' ||
                                        value.find_first_of(",;") != std::string::npos);
  return quote ? '"' + escaped + '"' : escaped;
}

std::string UnescapedValue(const std::string& text) {
  std::string value;
  // The doubled '@' comes first, inside the quotes when the value is quoted.
  const std::size_t lead = text.starts_with('"') ? 1 : 0;
  // Only the first '@' of a leading pair is dropped; a single leading '@' is kept. The position is
  // fixed before the loop because later pairs, as in "a@@b", are plain text.
  const std::size_t doubled = text.compare(lead, 2, "@@") == 0 ? lead : std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || i == doubled) continue;  // quotes only keep what they enclose as it is
    // A backslash at the very end has nothing to escape and stands for itself.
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
        // Exactly two digits are taken: "\x1F" gives 1 * 16 + 15 = 31. Without two valid digits
        // the "\x" is dropped and the characters after it are read as usual.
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
  return std::string(doing) + ' ' + path + ": " + std::strerror(error);
}

// Reads the whole of a regular file, opened so that nothing else can make the read wait.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& problem) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, O_NOCTTY keeps a terminal from
  // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs started
  // later. The type is then checked on the open descriptor, because the path may name something
  // else since Load looked at it.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    problem = SystemReason(path, "cannot read", errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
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
  // A non-empty problem means failure here, so callers must pass it in empty.
  if (!problem.empty()) return std::nullopt;
  return text;
}

// The bytes of the file now: empty when there is none, nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path) {
  struct stat info {};
  // No answer differs from every stored text, so Save goes on to its own checks when the file
  // cannot be read, instead of taking it as unchanged.
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  std::string problem;
  return ReadRegularFile(path, problem);
}

}  // namespace

std::string IniText(const IniSections& sections) {
  std::vector<const std::pair<const std::string, IniSection>*> inOrder;
  for (const auto& section : sections) inOrder.push_back(&section);
  std::sort(inOrder.begin(), inOrder.end(), [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
  std::string text;
  for (const auto* section : inOrder) {
    // A section emptied by Remove or RemoveSection stays in the map but leaves no header in the
    // text.
    if (section->second.entries.empty()) continue;
    std::vector<const std::pair<const std::string, IniEntry>*> entries;
    for (const auto& entry : section->second.entries) entries.push_back(&entry);
    // Sorting by place matters because the map sorts by name, which would put File10 before File2.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
    if (!text.empty()) text += '\n';
    text += '[' + EscapedName(section->first) + "]\n";
    for (const auto* entry : entries) text += EscapedName(entry->first) + '=' + EscapedValue(entry->second.value) + '\n';
  }
  return text;
}

// For "[Settings]", "PreviewPages=2", "PreviewPages=1" the section gets place 0 and the entry
// place 1; the repeat uses up 2 but keeps 1 and leaves the value "1". Comments and lines without
// '=' are not stored, so a later rewrite does not carry them.
IniSections ParseIni(const std::string& text) {
  IniSections sections;
  IniSection* current = nullptr;
  std::size_t start = 0;
  std::size_t order = 0;  // one count for sections and entries: only their ranks matter
  // A section that appears twice is merged into its first place. The pointer stays valid while
  // more sections are added, since a std::map does not move its elements.
  const auto section = [&](const std::string& name) { return &sections.try_emplace(name, IniSection{order++, {}}).first->second; };
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    line = Trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      current = section(UnescapedName(line.substr(1, line.size() - 2)));
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (current == nullptr) current = section("General");
    const std::string entry = UnescapedName(Trimmed(line.substr(0, equals)));
    // A repeated entry keeps its first place and its last value.
    IniEntry& slot = current->entries.try_emplace(entry, IniEntry{order++, {}}).first->second;
    slot.value = UnescapedValue(Trimmed(line.substr(equals + 1)));
  }
  return sections;
}

ProfileFile ProfileFile::Load(const std::string& path) {
  ProfileFile profile;
  profile.m_path = path;
  if (path.empty()) {
    profile.m_problem = "cannot be kept: there is no home folder";
    return profile;
  }
  struct stat link {};
  // lstat looks at the link itself, which tells an absent file (an empty profile that may be
  // written) from a link whose target is missing (a problem).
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
    // The comparison text is written anew from the parsed sections, not taken from the file, so
    // different spacing or comments alone do not count as a change to save.
    profile.m_textAsRead = IniText(profile.m_sections);
    profile.m_bytesOnDisk = *text;
    for (const auto& [name, section] : profile.m_sections) {
      // New places must come after all those read: with the highest at 1, the next is 2.
      profile.m_nextOrder = std::max(profile.m_nextOrder, section.order + 1);
      for (const auto& [entry, value] : section.entries) profile.m_nextOrder = std::max(profile.m_nextOrder, value.order + 1);
    }
  } else {
    profile.m_problem = problem;
  }
  return profile;
}

// Nothing means there is no such entry; an entry with an empty value gives an empty string.
std::optional<std::string> ProfileFile::Get(const std::string& section, const std::string& entry) const {
  const auto found = m_sections.find(section);
  if (found == m_sections.end()) return std::nullopt;
  const auto value = found->second.entries.find(entry);
  if (value == found->second.entries.end()) return std::nullopt;
  return value->second.value;
}

void ProfileFile::Set(const std::string& section, const std::string& entry, const std::string& value) {
  // An existing section or entry keeps its place and only the value changes. A new section and its
  // first entry may share a number, because sections are compared only with sections and entries
  // only within their section. The count rises even when unused; gaps do no harm.
  IniSection& entries = m_sections.try_emplace(section, IniSection{m_nextOrder, {}}).first->second;
  entries.entries.try_emplace(entry, IniEntry{m_nextOrder, {}}).first->second.value = value;
  ++m_nextOrder;
}

void ProfileFile::Remove(const std::string& section, const std::string& entry) {
  const auto found = m_sections.find(section);
  if (found != m_sections.end()) found->second.entries.erase(entry);
}

void ProfileFile::RemoveSection(const std::string& section) {
  const auto found = m_sections.find(section);
  if (found != m_sections.end()) found->second.entries.clear();  // keeps its place, if refilled
}

std::optional<std::string> ProfileFile::Save() {
  if (m_problem) return m_problem;
  const std::string text = IniText(m_sections);
  // Both tests are needed: the first finds changes made by this run, the second a file changed or
  // deleted since. An absent file with nothing set passes both, so no empty file is created.
  if (text == m_textAsRead && FileBytes(m_path) == m_bytesOnDisk) return std::nullopt;
  // A symlink to a regular file stays a symlink: its target is what is replaced.
  std::error_code error;
  std::string target = m_path;
  struct stat info {};
  if (lstat(m_path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    target = std::filesystem::canonical(m_path, error).string();
    if (error) return Reason(m_path, "is a symbolic link to nothing");
  }
  // A new file is readable and writable by its owner only; an existing one keeps its permission
  // bits, so 0644 stays 0644.
  mode_t mode = S_IRUSR | S_IWUSR;
  if (lstat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return Reason(m_path, "is not a regular file");
    mode = info.st_mode & 07777;
  } else {
    // A first save may find no settings folder yet; folders that already exist are not an error.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    if (error) return SystemReason(m_path, "cannot write", error.value());
  }
  if (const int failure = ReplaceFile(target, text, mode); failure != 0) return SystemReason(target, "cannot write", failure);
  RemoveStaleTemporaries(target);
  // Updated only after success, so a failed save is tried again by the next call.
  m_textAsRead = text;
  m_bytesOnDisk = text;
  return std::nullopt;
}
