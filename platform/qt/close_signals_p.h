// Termination signals (SIGTERM, SIGINT, SIGHUP) as a close request of the main window.
#pragma once

// Catches the three signals from now on. The handler only writes a byte to a pipe; the
// user-interface thread reads it and asks the main window to close, the way File > Exit does,
// once no modal window is open above it.
void CloseOnTerminationSignals();
