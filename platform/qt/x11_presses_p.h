// Left presses on a child window taken straight from the X server's events.
#pragma once

// On X11, a left press on a child window of its own goes to its window as soon as Qt reads it,
// where Qt would do nothing else with it; elsewhere, or without XInput 2, Qt's own path stays.
void TakeChildPressesFromX11();
