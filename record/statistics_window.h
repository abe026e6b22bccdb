// The statistics window of the player's record, as app/ opens it: free of Qt.
#pragma once

#include <vector>

#include "platform/windef.h"
#include "record/games.h"

namespace record {

// Works the figures out from the games and shows them, as text and as charts, in a window modal
// over the owner's top-level window until the player closes it; timers go on behind it.
void ShowStatisticsWindow(const std::vector<Game>& games, HWND owner);

}  // namespace record
