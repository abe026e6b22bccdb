// The game's commands: the program's own ids, and for each command of the game the session's
// question that decides whether it is available, asked by the view's command-update handlers.
#pragma once

#include "game/session.h"
#include "platform/cmdtarget.h"
#include "res/resource.h"

// The program's own ids, as the menu resource numbers them.
inline constexpr UINT kCmdRedNormal = ID_COLOR_RED_NORMAL;
inline constexpr UINT kCmdBlueNormal = ID_COLOR_BLUE_NORMAL;
inline constexpr UINT kCmdPurpleNormal = ID_COLOR_PURPLE_NORMAL;
inline constexpr UINT kCmdBlackNormal = ID_COLOR_BLACK_NORMAL;
inline constexpr UINT kCmdNormal = ID_DIFFICULTY_NORMAL;
inline constexpr UINT kCmdHard = ID_DIFFICULTY_HARD;
inline constexpr UINT kCmdOrangeHard = ID_COLOR_ORANGE_HARD;
inline constexpr UINT kCmdLightBlueHard = ID_COLOR_LIGHT_BLUE_HARD;
inline constexpr UINT kCmdLilacHard = ID_COLOR_LILAC_HARD;
inline constexpr UINT kCmdGrayHard = ID_COLOR_GRAY_HARD;

// Whether the session lets the command run now; false for a command not in the table.
bool IsGameCommandAvailable(const game::GameSession& game, UINT nID);
