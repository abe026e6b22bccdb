// The folders the program writes in, chosen by the XDG rules and the environment, never the
// filesystem's root by default.
#pragma once

#include <string>

// The user's configuration folder: XDG_CONFIG_HOME when it is an absolute path (a relative one
// is ignored), else <home>/.config, with the home from HOME or, when that is unset or relative,
// from the password database; empty when there is no home at all.
std::string ConfigFolder();

// The user's data folder by the same rules: XDG_DATA_HOME when absolute, else <home>/.local/share;
// empty when there is no home at all.
std::string DataFolder();

// A folder for temporary files that exists: TMPDIR when it is a writable folder, else /tmp.
std::string TemporaryFolder();
