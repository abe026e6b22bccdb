// The welcome screen's text in the parts the catalogues translate, and their context there.
#pragma once

#include <array>

inline constexpr const char* kWelcomeContext = "Welcome";
inline constexpr int kWelcomePartCount = 23;
extern const std::array<const char*, kWelcomePartCount> kWelcomeParts;
// The part that holds the score table's heading; the fifteen rows follow it, one part each.
inline constexpr int kWelcomeTableHeading = 6;
