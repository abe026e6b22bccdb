// Loaded into the game (LD_PRELOAD) to stand in for a Wayland teardown that never returns, as Qt's
// did when it waited on its event thread: closing the display connection blocks for ever.
#include <unistd.h>

struct wl_display;

extern "C" void wl_display_disconnect(wl_display* /*display*/) {
  for (;;) pause();
}
