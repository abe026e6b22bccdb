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

// Menu item flags.
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// One item of a drop-down menu: a command with its text ("&" marks the mnemonic, "\t" sets the
// shortcut text apart), or a separator line.
struct MenuItemResource {
  UINT nID;
  const char* lpszText;
  UINT nFlags;
};

struct MenuPopupResource {
  const char* lpszText;
  const MenuItemResource* pItems;
  int nItems;
};

// A menu bar: its drop-down menus in order.
struct MenuResource {
  UINT nID;
  const MenuPopupResource* pPopups;
  int nPopups;
};

// Accelerator flags: a virtual key, with exactly these modifiers held.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct AccelResource {
  BYTE fVirt;
  UINT key;
  UINT cmd;
};

struct AcceleratorResource {
  UINT nID;
  const AccelResource* pEntries;
  int nEntries;
};

// Dialog and control styles of the templates.
inline constexpr DWORD DS_MODALFRAME = 0x00000080;
inline constexpr DWORD SS_NOPREFIX = 0x00000080;

enum class DialogControlKind { Icon, LeftText, DefPushButton };

// A control of a dialog template; position and size in dialog units. An icon's text is unused and
// its picture is the icon resource nIcon.
struct DialogControlResource {
  DialogControlKind kind;
  int nID;
  int x, y, cx, cy;
  const char* lpszText;
  DWORD dwStyle;
  UINT nIcon;
};

// A dialog template: caption, place and size in dialog units, the font the units follow, controls.
struct DialogResource {
  UINT nID;
  const char* lpszCaption;
  int x, y, cx, cy;
  DWORD dwStyle;
  const char* lpszFaceName;
  int nPointSize;
  const DialogControlResource* pControls;
  int nControls;
};

// The program's menus, accelerator tables and dialog templates, which its resources provide.
extern const MenuResource g_aMenus[];
extern const int g_nMenuCount;
extern const AcceleratorResource g_aAccelerators[];
extern const int g_nAcceleratorCount;
extern const DialogResource g_aDialogs[];
extern const int g_nDialogCount;

// The resource of that number, or null.
const MenuResource* FindMenuResource(UINT nID);
const AcceleratorResource* FindAcceleratorResource(UINT nID);
const DialogResource* FindDialogResource(UINT nID);
