// The caption line: built at every paint and every round screen.
#include "paint/caption.h"

#include <cstdio>

#include "paint/spotlet_screen.h"
#include "platform/winapp.h"

const CString g_strVersion = "LR608";

CString FormatCaptionTime(const std::tm& local) {
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%02d %d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                ((local.tm_year % 100) + 100) % 100, local.tm_hour, local.tm_min, local.tm_sec);
  return CString(text);
}

void CSpotletScreen::UpdateCaption() {
  m_timeNow = CTime::GetCurrentTime();
  std::tm local{};
  if (m_timeNow.GetLocalTm(&local) != nullptr) {
    m_strTime = FormatCaptionTime(local);
  } else {
    m_strTime.Empty();
  }
  m_strCaption = CString(kCaptionNotice) + m_strTime + " -- Version " + g_strVersion;
  if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr) pMainWnd->SetWindowText(m_strCaption);
}
