// The caption line in the main window's title: a notice, the time of the last paint, the version.
#pragma once

#include <ctime>

#include "platform/cstring.h"
#include "platform/ctime.h"
#include "platform/translate.h"

// The caption's words, looked up under this context in the user's language.
inline constexpr const char* kCaptionContext = "Caption";
inline constexpr const char* kCaptionNotice = TranslatableText("Caption", "Quickspy, find the dot -- ");

// Local calendar time as month/day/two-digit year and 24-hour time, e.g. "1/5/08 9:07:03".
CString FormatCaptionTime(const std::tm& local);

// The time in local time in that form; empty when it cannot be converted.
CString CaptionTimeText(const CTime& time);

// The notice, the time text, " -- Version " and the version, the words in the user's language.
CString CaptionLine(const CString& timeText, const CString& version);
