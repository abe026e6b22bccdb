// The framework's file dialogs, owned by the main window.
#pragma once

#include <optional>

#include "platform/cstring.h"

// "Open": an existing file of any name; nothing when cancelled.
std::optional<CString> PromptOpenFileName();
// "Save As", offering the name; asks before replacing a file; nothing when cancelled.
std::optional<CString> PromptSaveFileName(const char* lpszOffered);
