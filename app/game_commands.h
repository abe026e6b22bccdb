// The game's commands: the program's own ids, and for each command of the game the session's
// question that decides whether it is available. The menus and the view use this one table.
#pragma once

#include <span>

#include "game/session.h"
#include "platform/cmdtarget.h"

inline constexpr UINT kCmdRedNormal = 32771;
inline constexpr UINT kCmdBlueNormal = 32772;
inline constexpr UINT kCmdPurpleNormal = 32773;
inline constexpr UINT kCmdBlackNormal = 32774;
inline constexpr UINT kCmdNormal = 32775;
inline constexpr UINT kCmdHard = 32776;
inline constexpr UINT kCmdOrangeHard = 32777;
inline constexpr UINT kCmdLightBlueHard = 32778;
inline constexpr UINT kCmdLilacHard = 32779;
inline constexpr UINT kCmdGrayHard = 32780;

struct GameCommand {
  enum Kind { Color, Difficulty, Print };
  UINT nID;
  Kind kind;
  std::int32_t difficulty;  // a colour's menu, or the difficulty chosen
  std::int32_t color;       // the colour index chosen
};

// The colour, difficulty, print and print preview commands.
std::span<const GameCommand> GameCommands();

// Whether the session lets the command run now; false for a command not in the table.
bool IsGameCommandAvailable(const game::GameSession& game, UINT nID);
