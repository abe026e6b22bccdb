// The framework's time value: whole seconds since 1970-01-01 00:00 UTC.
#pragma once

#include <ctime>

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t time) : m_time(time) {}

  // The calendar clock now.
  static CTime GetCurrentTime();

  std::time_t GetTime() const { return m_time; }
  // The time as local calendar fields in *ptm; null when it cannot be converted.
  struct std::tm* GetLocalTm(struct std::tm* ptm) const;

 private:
  std::time_t m_time = 0;
};
