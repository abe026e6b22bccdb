// What tests of the layer and of the game may ask of the layer beyond its public interface: make a
// timer fail, fix the clock, record the texts drawn, read a window's surface, and run the message
// queue until nothing is left. Only test programs link this (the quickspy_platform_testing library).
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/windef.h"

class CWnd;
class QImage;
class QWidget;

// While set, SetTimer with this id answers 0 on every window and starts nothing.
void SetTimerStartFails(UINT_PTR nIDEvent, bool fails);

// While set (non-zero), CTime::GetCurrentTime answers this time instead of the clock's.
void SetCurrentTimeForTests(std::time_t now);

// One DrawText or TextOut call on any surface, as drawn.
struct DrawnText {
  std::string text;
  RECT rect;        // DrawText's rectangle; for TextOut, the point in left and top
  UINT format;      // DrawText's format; 0 for TextOut
  COLORREF color;   // the text colour in force
  int fontHeight;   // the cell height asked of the selected font, 0 for the surface's own
  SIZE extent{};    // the widest of the lines laid out, and the height of them all
};

// While recording, every text drawn is kept; TakeDrawnTexts answers them and empties the record.
void RecordDrawnTexts(bool record);
std::vector<DrawnText> TakeDrawnTexts();
// The texts one to a line, with their rectangles, formats, colours and font heights, for comparing.
std::string DescribeDrawnTexts(const std::vector<DrawnText>& texts);

// The changes of a window's accessible name or description announced to assistive technology
// since the last call (or since the test first used this interface), as "name" and "description".
std::vector<std::string> TakeAnnouncedChanges();

// The pixel of the window's retained surface at (x, y), as SurfacePixelOf writes a colour; 0 outside it.
std::uint32_t SurfacePixel(const CWnd& wnd, int x, int y);

// A copy of the window's retained surface in device pixels (its pixel ratio reset to 1): on a
// screen of a higher density, larger than the client area by that ratio. A child window's surface
// is its backing store's image, which the window system is given as it is.
QImage SurfaceDeviceImage(const CWnd& wnd);

// Whether the window has a timer of this id running.
bool TimerRunning(const CWnd& wnd, UINT_PTR nIDEvent);

// Whether the last non-client press the window handled reached default processing; clears the mark.
bool TakeNonClientPassed(const CWnd& wnd);

// The widget of the window, to send it input as the window system would.
QWidget* WidgetOf(const CWnd& wnd);

// Handles what the window system has queued and then the layer's queue (posted messages and input,
// paint requests, due timer expiries) until both are empty. False when they are still not empty
// after five seconds, as with a timer that expires faster than it is handled.
bool DrainMessages();

// Chooses a PDF file at that path and resolution as the run's printer, as the print dialog's
// printing to a file does; a null path goes back to the print system's default printer.
void ChoosePrintFileForTests(const char* lpszPdfPath, int nDotsPerInch);

// A surface of that size in printer dots that keeps no pixels: what is drawn on it reaches the
// text record alone.
std::unique_ptr<CDC> MakeRecordingDC(int nWidth, int nHeight);

// The pages of a PDF file as the layer's printing writes it; 0 when it cannot be read.
int PdfPageCount(const char* lpszPdfPath);
