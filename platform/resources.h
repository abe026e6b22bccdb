// The program's resource module: resources by number and type name, as stored bytes.
#pragma once

#include "platform/windef.h"

struct ResourceEntry;
using HRSRC = const ResourceEntry*;
using HGLOBAL = const ResourceEntry*;
using HMODULE = const void*;

// The resource numbered nId, written as a name the way the framework passes numbers.
inline const char* MAKEINTRESOURCE(UINT nId) {
  return reinterpret_cast<const char*>(static_cast<UINT_PTR>(nId));
}

// The module that holds the program's own resources.
HMODULE AfxGetResourceHandle();

// Finds a resource by number (from MAKEINTRESOURCE) and type name, types matched without regard to
// case; null when there is none.
HRSRC FindResource(HMODULE hModule, const char* lpName, const char* lpType);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
// The resource's bytes, uncompressed, valid while the program runs; null for a null handle.
const void* LockResource(HGLOBAL hResData);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);

// An icon of the program's resources by number; null when there is none.
HICON LoadIcon(UINT nId);

// One string of the program's string table.
struct StringResource {
  UINT nID;
  const char* lpszText;
};

// The program's string table, which the program's resources provide.
extern const StringResource g_aStringTable[];
extern const int g_nStringTableSize;
