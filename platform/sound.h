// In-memory asynchronous playback of RIFF WAVE clips.
#pragma once

#include "platform/windef.h"

// Plays a clip image (SND_MEMORY) without waiting (SND_ASYNC), cutting off the clip still playing.
// Nothing is queued. Any failure (a clip it cannot read, no sound server, no output device) is
// silence; with SND_NODEFAULT no other sound takes its place.
BOOL sndPlaySound(const void* pszSound, UINT fuSound);
