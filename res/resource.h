// The program's own command ids, as its menu and the view's message map name them.
#pragma once

#include "platform/windef.h"

inline constexpr UINT ID_COLOR_RED_NORMAL = 32771;
inline constexpr UINT ID_COLOR_BLUE_NORMAL = 32772;
inline constexpr UINT ID_COLOR_PURPLE_NORMAL = 32773;
inline constexpr UINT ID_COLOR_BLACK_NORMAL = 32774;
inline constexpr UINT ID_DIFFICULTY_NORMAL = 32775;
inline constexpr UINT ID_DIFFICULTY_HARD = 32776;
inline constexpr UINT ID_COLOR_ORANGE_HARD = 32777;
inline constexpr UINT ID_COLOR_LIGHT_BLUE_HARD = 32778;
inline constexpr UINT ID_COLOR_LILAC_HARD = 32779;
inline constexpr UINT ID_COLOR_GRAY_HARD = 32780;
// The player's record, kept across runs: its statistics window, its export and its reset.
inline constexpr UINT ID_RECORD_SHOW_STATISTICS = 32781;
inline constexpr UINT ID_RECORD_EXPORT = 32782;
inline constexpr UINT ID_RECORD_RESET = 32783;

inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDD_ABOUTBOX = 100;
