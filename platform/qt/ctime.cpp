// The calendar clock and its local calendar fields.
#include "platform/ctime.h"

#include "platform/qt/test_seams_p.h"

CTime CTime::GetCurrentTime() {
  const std::time_t fixed = g_pTestSeams != nullptr ? g_pTestSeams->FixedNow() : 0;
  return CTime(fixed != 0 ? fixed : std::time(nullptr));
}

struct std::tm* CTime::GetLocalTm(struct std::tm* ptm) const {
  if (ptm == nullptr) return nullptr;
  return localtime_r(&m_time, ptm);
}
