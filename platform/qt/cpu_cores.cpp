// Cores and pinning through the Linux scheduler calls; elsewhere nothing is known or pinned.
#include "platform/cpu_cores.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

// Lists in ascending order the cores the calling thread may run on. Numbers can have gaps: a mask
// of cores 0, 2 and 3 gives {0, 2, 3}. An empty list means unknown.
std::vector<int> UsableCores() {
  std::vector<int> cores;
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &set)) cores.push_back(core);
  }
#endif
  return cores;
}

int CurrentCore() {
#if defined(__linux__)
  return sched_getcpu();
#else
  return -1;
#endif
}

bool PinThisThreadToCore(int core) {
#if defined(__linux__)
  // Checked before the set is built, since it holds only cores 0 to CPU_SETSIZE - 1.
  if (core < 0 || core >= CPU_SETSIZE) return false;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(core, &set);
  return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
#else
  (void)core;
  return false;
#endif
}
