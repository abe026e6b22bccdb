// The user's languages from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#include "platform/user_languages.h"

#include <string_view>

namespace {

// Reads the variables through the caller's function, treating an unset one like an empty one. The
// first non-empty locale variable gives the base language, and the LANGUAGE list takes its place
// only when that base is a real language.
std::string_view Variable(const std::function<const char*(const char*)>& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

// "de_DE.UTF-8@euro" read as "de_DE": the codeset and the modifier name no language.
std::string LanguageOf(std::string_view locale) { return std::string(locale.substr(0, locale.find_first_of(".@"))); }

}  // namespace

std::vector<std::string> UserLanguages(const std::function<const char*(const char*)>& environment) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Variable(environment, name);
    if (!locale.empty()) break;
  }
  const std::string base = LanguageOf(locale);
  // "C.UTF-8" is cut to "C" and ends here too, whatever LANGUAGE holds.
  if (base.empty() || base == "C" || base == "POSIX") return {};
  std::vector<std::string> languages;
  std::string_view list = Variable(environment, "LANGUAGE");
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string language = LanguageOf(list.substr(0, colon));
    if (!language.empty()) languages.push_back(language);
    // The last entry has no colon, and npos + 1 would wrap to 0 and loop forever. "de_AT::fr"
    // gives de_AT and fr.
    list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
  }
  if (languages.empty()) languages.push_back(base);
  return languages;
}
