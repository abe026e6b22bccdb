// The table of the game's commands and the availability of each.
#include "app/game_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A colour, difficulty, print or print preview command, and what its availability asks.
struct GameCommand {
  enum Kind { Color, Difficulty, Print };
  UINT nID;
  Kind kind;
  std::int32_t difficulty;  // a colour's menu, or the difficulty chosen
  std::int32_t color;       // the colour index chosen
};

constexpr std::array<GameCommand, 12> kGameCommands = {{
    {kCmdRedNormal, GameCommand::Color, game::Normal, 0},
    {kCmdBlueNormal, GameCommand::Color, game::Normal, 1},
    {kCmdPurpleNormal, GameCommand::Color, game::Normal, 2},
    {kCmdBlackNormal, GameCommand::Color, game::Normal, 3},
    {kCmdOrangeHard, GameCommand::Color, game::Hard, 0},
    {kCmdLightBlueHard, GameCommand::Color, game::Hard, 1},
    {kCmdLilacHard, GameCommand::Color, game::Hard, 2},
    {kCmdGrayHard, GameCommand::Color, game::Hard, 3},
    {kCmdNormal, GameCommand::Difficulty, game::Normal, 0},
    {kCmdHard, GameCommand::Difficulty, game::Hard, 0},
    {ID_FILE_PRINT, GameCommand::Print, 0, 0},
    {ID_FILE_PRINT_PREVIEW, GameCommand::Print, 0, 0},
}};

}  // namespace

bool IsGameCommandAvailable(const game::GameSession& game, UINT nID) {
  const auto found = std::ranges::find(kGameCommands, nID, &GameCommand::nID);
  if (found == kGameCommands.end()) return false;
  switch (found->kind) {
    case GameCommand::Color:
      return game.CanChooseColor(found->difficulty, found->color);
    case GameCommand::Difficulty:
      return game.CanChooseDifficulty(found->difficulty);
    case GameCommand::Print:
      return game.CanPrint();
  }
  return false;
}
