// The program's arguments as the bytes it was given, for the command line's file names: Qt's own
// list decodes them, and a name that is not in the locale's encoding came out as another name.
#pragma once

// Keeps argv (after Qt took its own options out of it) for ParseCommandLine; without it, the
// command line is Qt's decoded list.
void KeepCommandLineBytes(const int* argc, char** argv);
