// The table of the game's commands, their availability and their actions.
#include "app/game_commands.h"

#include <algorithm>
#include <iterator>

namespace {

// A new command is a row here; one of the program's own ids also widens the range in the header.
constexpr GameCommand kGameCommands[] = {
    {ID_COLOR_RED_NORMAL, GameCommand::Color, game::Normal, 0},
    {ID_COLOR_BLUE_NORMAL, GameCommand::Color, game::Normal, 1},
    {ID_COLOR_PURPLE_NORMAL, GameCommand::Color, game::Normal, 2},
    {ID_COLOR_BLACK_NORMAL, GameCommand::Color, game::Normal, 3},
    {ID_DIFFICULTY_NORMAL, GameCommand::Difficulty, game::Normal, 0},
    {ID_DIFFICULTY_HARD, GameCommand::Difficulty, game::Hard, 0},
    {ID_COLOR_ORANGE_HARD, GameCommand::Color, game::Hard, 0},
    {ID_COLOR_LIGHT_BLUE_HARD, GameCommand::Color, game::Hard, 1},
    {ID_COLOR_LILAC_HARD, GameCommand::Color, game::Hard, 2},
    {ID_COLOR_GRAY_HARD, GameCommand::Color, game::Hard, 3},
    {ID_FILE_PRINT, GameCommand::Print, 0, 0},
    {ID_FILE_PRINT_PREVIEW, GameCommand::Print, 0, 0},
    {ID_RECORD_SHOW_STATISTICS, GameCommand::Record, 0, 0},
    {ID_RECORD_EXPORT, GameCommand::Record, 0, 0},
    {ID_RECORD_RESET, GameCommand::Record, 0, 0},
};

// The program's range comes first, in id order, so that its rows are found by their id alone.
constexpr bool RangeLeadsInIdOrder() {
  for (UINT id = kFirstGameCommand; id <= kLastGameCommand; ++id) {
    if (kGameCommands[id - kFirstGameCommand].nID != id) return false;
  }
  return true;
}
static_assert(RangeLeadsInIdOrder());

}  // namespace

bool GameCommand::IsAvailable(const game::GameSession& game) const {
  switch (kind) {
    case Color:
      return game.CanChooseColor(difficulty, color);
    case Difficulty:
      return game.CanChooseDifficulty(difficulty);
    case Print:
      return game.CanPrint();
    case Record:
      return game.CanUseRecord();
  }
  return false;
}

std::optional<bool> GameCommand::IsInForce(const game::GameSession& game) const {
  switch (kind) {
    case Color:
      return game.m_nDifficulty == difficulty && game.m_nDotColor == color;
    case Difficulty:
      return game.m_nDifficulty == difficulty;
    case Print:
    case Record:
      break;
  }
  return std::nullopt;
}

game::Plan GameCommand::Run(game::GameSession& game) const {
  switch (kind) {
    case Color:
      return game.OnColorCommand(color);
    case Difficulty:
      return game.OnDifficultyCommand(difficulty);
    case Print:
    case Record:
      break;
  }
  return {};
}

const GameCommand* FindGameCommand(UINT nID) {
  if (kFirstGameCommand <= nID && nID <= kLastGameCommand) return &kGameCommands[nID - kFirstGameCommand];
  const auto found = std::ranges::find(kGameCommands, nID, &GameCommand::nID);
  return found != std::end(kGameCommands) ? &*found : nullptr;
}
