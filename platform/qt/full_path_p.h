// The full form of a file path as the framework keeps it: absolute and normalised.
#pragma once

#include <filesystem>
#include <system_error>

#include "platform/cstring.h"

inline CString AfxFullPath(const char* lpszPath) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(lpszPath != nullptr ? lpszPath : "", error);
  return error ? CString(lpszPath) : CString(full.lexically_normal().string());
}
