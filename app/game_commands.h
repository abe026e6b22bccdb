// The game's commands in one table: for each, its id (the one name it has, res/resource.h), the
// session's question that decides whether it is available, and the session's event it runs.
#pragma once

#include <cstdint>
#include <optional>

#include "game/plan.h"
#include "game/session.h"
#include "platform/cmdtarget.h"
#include "res/resource.h"

struct GameCommand {
  enum Kind { Color, Difficulty, Print, Record };
  UINT nID;
  Kind kind;
  std::int32_t difficulty;  // a colour's menu, or the difficulty chosen
  std::int32_t color;       // the colour index chosen

  bool IsAvailable(const game::GameSession& game) const;
  // For a colour or difficulty, whether it is the choice in force; none for printing and the record.
  std::optional<bool> IsInForce(const game::GameSession& game) const;
  // The colour or difficulty chosen, as the session's event; printing is the framework's own, the
  // record's commands the view's.
  game::Plan Run(game::GameSession& game) const;
};

// The program's own commands, the colour and difficulty choices, are this range of ids.
inline constexpr UINT kFirstGameCommand = ID_COLOR_RED_NORMAL;
inline constexpr UINT kLastGameCommand = ID_COLOR_GRAY_HARD;

// The command's row, found once per choice: by its place for the program's own range, else by a
// look through the framework's rows; null for a command not in the table.
const GameCommand* FindGameCommand(UINT nID);
