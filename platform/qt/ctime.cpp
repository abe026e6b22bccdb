// The calendar clock, which a test may fix, and its local calendar fields.
#include "platform/ctime.h"

#include "platform/test_hooks.h"

namespace {
std::time_t g_fixedNow = 0;  // 0: the clock's own time
}  // namespace

void SetCurrentTimeForTests(std::time_t now) { g_fixedNow = now; }

CTime CTime::GetCurrentTime() { return CTime(g_fixedNow != 0 ? g_fixedNow : std::time(nullptr)); }

struct std::tm* CTime::GetLocalTm(struct std::tm* ptm) const {
  if (ptm == nullptr) return nullptr;
  return localtime_r(&m_time, ptm);
}
