// The welcome screen's text, kept as the pieces it is assembled from.
#pragma once

#include <array>

inline constexpr int kWelcomePieceCount = 29;
extern const std::array<const char*, kWelcomePieceCount> kWelcomePieces;
