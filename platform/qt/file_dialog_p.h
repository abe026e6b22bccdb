// The framework's file dialogs, owned by the main window.
#pragma once

#include <optional>

#include "platform/cstring.h"

// "Open": an existing file of any name; nothing when cancelled.
std::optional<CString> PromptOpenFileName();
// The name chosen in "Save As", and whether the user agreed to replace a file of that name.
struct SaveChoice {
  CString path;
  bool replaces = false;
};
// "Save As", offering the name; asks before replacing a file; nothing when cancelled.
std::optional<SaveChoice> PromptSaveFileName(const char* lpszOffered);
