// The languages the user asks for, read from the environment as gettext reads it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The user's languages in order of preference, each as "ll" or "ll_CC" without codeset or
// modifier: the list in LANGUAGE, else the locale of LC_ALL, LC_MESSAGES or LANG (the first that is
// set); empty for the C locale, in which LANGUAGE is ignored as gettext ignores it.
std::vector<std::string> UserLanguages(const std::function<const char*(const char*)>& environment);
