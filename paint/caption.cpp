// The caption line: built at every paint and every round screen.
#include "paint/caption.h"

#include <cstdio>

CString FormatCaptionTime(const std::tm& local) {
  char text[64];
  // tm_mon counts from 0 and tm_year from 1900, so 108 prints as 08; adding 100 before the second
  // remainder keeps years before 1900 from going negative: -1 gives 99.
  std::snprintf(text, sizeof text, "%d/%d/%02d %d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                ((local.tm_year % 100) + 100) % 100, local.tm_hour, local.tm_min, local.tm_sec);
  return CString(text);
}

CString CaptionTimeText(const CTime& time) {
  std::tm local{};
  // Without this return, the zeroed local would be formatted as 1/0/00 0:00:00.
  if (time.GetLocalTm(&local) == nullptr) return CString();
  return FormatCaptionTime(local);
}

CString CaptionLine(const CString& timeText, const CString& version) {
  return CString(AfxTranslate(kCaptionContext, kCaptionNotice)) + timeText + AfxTranslate("Caption", " -- Version ") +
         version;
}
