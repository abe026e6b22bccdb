// The statistics window of the player's record, as app/ opens it: free of Qt.
#pragma once

#include "platform/windef.h"
#include "record/statistics.h"

namespace record {

// Shows the figures, as text and as charts, in a window modal over the owner's top-level window
// until the player closes it; timers go on behind it.
void ShowStatisticsWindow(const Statistics& figures, HWND owner);

}  // namespace record
