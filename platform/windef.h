// Basic types, geometry, colours and constants of the framework layer the game is written against.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR, red in the low byte

// BOOL is int, so other nonzero values also count as true. Compare a result with FALSE, since a
// test for equality with TRUE rejects a value such as 2.
inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

// Each byte is widened before its shift so that no channel is cut off, and the top byte stays
// zero: RGB(0, 108, 128) gives 0x00806C00. Arguments narrow to BYTE, so 256 arrives as 0.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
         (static_cast<COLORREF>(blue) << 16);
}
// The three readers undo RGB and ignore the top byte: 0x00FF54FF splits into 255, 84 and 255.
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color & 0xFF); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>((color >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>((color >> 16) & 0xFF); }

// The unsigned casts and the masks keep a negative low half from setting bits in the high half:
// (-1, 5) packs to 0x0005FFFF, from which GET_X_LPARAM reads -1 back. Coordinates outside -32768
// to 32767 lose their upper bits.
constexpr LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(low) & 0xFFFF) |
                             ((static_cast<std::uint32_t>(high) & 0xFFFF) << 16));
}
// Signed client coordinates packed in a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
// Narrowing to 16 bits restores the sign after the mask: a high half of 0xFFFE reads as -2, not
// 65534.
constexpr int GET_Y_LPARAM(LPARAM lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

struct CPoint : POINT {
  CPoint() = default;
  CPoint(LONG px, LONG py) : POINT{px, py} {}
};

// A rectangle whose right column and bottom row lie outside it.
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

// A rectangle whose right column and bottom row lie outside it.
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

struct CRect : RECT {
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  CRect(const RECT& rect) : RECT(rect) {}  // NOLINT: converts as the framework's rectangle does
  // Nothing is added for the last column, because right lies outside: edges 12 and 1012 give 1000.
  // Reversed edges give a negative width, as nothing here swaps them.
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  // Reversed edges count as empty too, not just a zero width or height.
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Edges are compared, not areas, so two empty rectangles at different places are unequal. A
  // plain RECT on one side converts through the constructor above.
  friend bool operator==(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Text formats.
inline constexpr UINT DT_TOP = 0x00;
// Being zero, DT_LEFT and DT_TOP mean that the other alignment bits are absent, so a mask test
// cannot find them.
inline constexpr UINT DT_LEFT = 0x00;
inline constexpr UINT DT_CENTER = 0x01;
inline constexpr UINT DT_RIGHT = 0x02;
inline constexpr UINT DT_VCENTER = 0x04;
inline constexpr UINT DT_BOTTOM = 0x08;
inline constexpr UINT DT_WORDBREAK = 0x10;
// Together with DT_VCENTER and DT_CENTER this makes 0x25. On Windows, DT_VCENTER and DT_BOTTOM
// take effect only with this flag.
inline constexpr UINT DT_SINGLELINE = 0x20;

// Font description values.
inline constexpr int FW_DONTCARE = 0;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE OUT_DEVICE_PRECIS = 5;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE DEFAULT_PITCH = 0;

// Message boxes.
inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Window messages.
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
// The first of the messages a program defines for its own windows.
inline constexpr UINT WM_APP = 0x8000;

// Non-client hit-test codes.
inline constexpr UINT HTCAPTION = 2;
inline constexpr UINT HTMENU = 5;

// Mouse-message key flags.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;

// Virtual keys.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;  // F2 to F12 follow in order
inline constexpr UINT VK_F6 = VK_F1 + 5;
inline constexpr UINT VK_F10 = VK_F1 + 9;

// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// Sound playback flags.
inline constexpr UINT SND_ASYNC = 0x0001;
inline constexpr UINT SND_NODEFAULT = 0x0002;
inline constexpr UINT SND_MEMORY = 0x0004;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// The same bit as WS_MAXIMIZEBOX: it means a tab stop on a control and a maximise box on a framed
// window, so the kind of window decides how to read it.
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_BORDER = 0x00800000;
// Equals WS_BORDER | WS_DLGFRAME, so a test for a caption must compare both bits; a border alone
// already makes the masked value nonzero.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
// Comes to 0x00CF0000. WS_VISIBLE is not in it, so a window made with this style alone is not
// shown by Create.
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// An icon from the program's resources.
struct IconResource;
using HICON = const IconResource*;

// A window's handle: opaque to the program; the program's other libraries on the same window
// system (record/'s windows) own their windows by it.
struct HWND__;
using HWND = HWND__*;
