// The processor cores the program may run on, and pinning a thread to one of them.
#pragma once

#include <vector>

// The cores this process may run on, in order; empty where the system does not tell.
std::vector<int> UsableCores();
// The core the calling thread runs on now, or -1 where the system does not tell.
int CurrentCore();
// Keeps the calling thread on the one core; false where that cannot be done.
bool PinThisThreadToCore(int core);
