// The printout of past scores: one page with the caption line, the heading and up to 40 scores.
#pragma once

#include <optional>
#include <span>

#include "game/round_screen.h"
#include "platform/cstring.h"
#include "platform/gdi.h"
#include "platform/print.h"

// Draws the page on the page surface from pInfo's m_rectDraw: blank without scores. The caption
// is printed as given, the line the last screen paint built. fontPrint is made anew for each of
// the three text sizes and is empty again afterwards; szText takes each number.
void PaintPastScoresPage(CDC& dc, CPrintInfo& info, const std::optional<game::PrintedScores>& page,
                         const CString& caption, CFont& fontPrint, std::span<char> szText);
