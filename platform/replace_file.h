// A file written whole: into a new file beside it that then takes its place by a rename, so that
// no reader ever sees half of it and nothing that stands at its path is written through.
#pragma once

#include <sys/types.h>

#include <string>

// Writes the bytes into a new file in the target's folder, gives it the mode and renames it over
// the target. Answers 0, or the error number of what failed (the new file is then gone).
int ReplaceFile(const std::string& target, const std::string& bytes, mode_t mode);

// Removes the new files that a run killed while replacing the target left beside it: regular
// files of this user named as ReplaceFile names them, last written before this run started.
void RemoveStaleTemporaries(const std::string& target);
