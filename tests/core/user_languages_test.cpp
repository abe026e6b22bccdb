// The user's languages read from the environment as gettext reads it: LANGUAGE's list first,
// else LC_ALL, LC_MESSAGES or LANG, the first one set; the C locale ignores LANGUAGE.
#include "platform/user_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Runs UserLanguages over a table of made-up environments, served by a lookup function in place of
// the process's own variables, so the result does not depend on the machine. Each row pairs the
// variables set with the languages expected, and the order of both languages and their count must
// match.
struct Case {
  const char* name;
  std::map<std::string, std::string> environment;
  std::vector<std::string> languages;
};

// In the list "fr:de_AT::es" the empty entry between the two colons is dropped, which leaves three
// languages.
const Case kCases[] = {
    {"nothing set is the C locale", {}, {}},
    {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
    {"a modifier is no part of the language", {{"LANG", "fr_FR@euro"}}, {"fr_FR"}},
    {"LC_MESSAGES before LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"es_ES"}},
    {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"fr_CA"}},
    {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "es_MX.UTF-8"}}, {"es_MX"}},
    {"LANGUAGE's list before the locale",
     {{"LANGUAGE", "fr:de_AT::es"}, {"LANG", "de_DE.UTF-8"}},
     {"fr", "de_AT", "es"}},
    {"LANGUAGE ignored in the C locale", {{"LANGUAGE", "de"}, {"LANG", "C"}}, {}},
    {"LANGUAGE ignored in the C locale of LC_ALL",
     {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     {}},
    {"LANGUAGE ignored in the POSIX locale", {{"LANGUAGE", "fr"}, {"LC_MESSAGES", "POSIX"}}, {}},
    {"LANGUAGE ignored when no locale is set", {{"LANGUAGE", "es"}}, {}},
    {"an English locale", {{"LANG", "en_US.UTF-8"}}, {"en_US"}},
};

TEST(UserLanguagesTest, FollowTheEnvironmentAsGettextDoes) {
  for (const Case& test : kCases) {
    const auto lookup = [&test](const char* name) -> const char* {
      const auto found = test.environment.find(name);
      // An unset variable answers null and one set to nothing answers "", two cases the empty
      // LC_ALL row relies on. The pointer lives as long as the table.
      return found != test.environment.end() ? found->second.c_str() : nullptr;
    };
    EXPECT_EQ(UserLanguages(lookup), test.languages) << test.name;
  }
}

}  // namespace
