// The program's version block: fixed version numbers and the US-English string table.
#pragma once

#include <cstdint>

struct VersionString {
  const char* key;
  const char* value;
};

struct VersionBlock {
  std::uint16_t fileVersion[4];
  std::uint16_t productVersion[4];
  std::uint32_t fileOs;    // a 32-bit Windows application
  std::uint32_t fileType;  // an application
  std::uint16_t language;
  std::uint16_t codePage;
  VersionString strings[8];
};

extern const VersionBlock g_versionBlock;
