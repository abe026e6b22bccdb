// Hooks for tests of the layer and of the game: they make the window system fail where it
// rarely does on its own.
#pragma once

#include "platform/windef.h"

// While set, SetTimer with this id answers 0 on every window and starts nothing.
void SetTimerStartFails(UINT_PTR nIDEvent, bool fails);
