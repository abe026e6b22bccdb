// The few points where a test build changes the layer's answers or watches its drawing. The
// program installs nothing here: each point then costs the test of one null pointer.
#pragma once

#include <cstddef>
#include <ctime>

#include "platform/windef.h"

class TestSeams {
 public:
  // Whether SetTimer with this id is to fail.
  virtual bool TimerStartFails(UINT_PTR nIDEvent) const = 0;
  // The time CTime::GetCurrentTime answers instead of the clock's; 0 for the clock's own.
  virtual std::time_t FixedNow() const = 0;
  // One DrawText or TextOut call, as drawn; fontHeight is the cell height asked of the font, extent
  // the width of the widest line laid out and the height of all its lines.
  virtual void TextDrawn(const char* text, std::size_t length, const RECT& rect, UINT format, COLORREF color,
                         int fontHeight, SIZE extent) = 0;
  // A change of a window's accessible "name" or "description", which Qt announces to assistive
  // technology.
  virtual void AccessibleChangeAnnounced(const char* what) = 0;

 protected:
  ~TestSeams() = default;
};

// Set by the testing library once a test uses it; null in the program.
inline TestSeams* g_pTestSeams = nullptr;
