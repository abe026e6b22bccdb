// Termination signals (SIGTERM, SIGINT, SIGHUP), and a close asked while the print server is
// waited for, as a close request of the main window once nothing above it runs.
#pragma once

// Catches the three signals from now on. The handler only writes a byte to a pipe; the
// user-interface thread reads it and asks the main window to close, the way File > Exit does,
// once no modal window is open above it.
void CloseOnTerminationSignals();

// Asks the main window to close once it safely can: a wait for the print server is ended first
// and a modal window closed (their loops must end before the frame goes), and start-up's main
// window waited for.
void RequestMainWindowClose();
