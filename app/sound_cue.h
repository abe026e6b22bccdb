// The game's sound cues: 101 hit, 102 miss, 103 time-out, 104 and 105 perfect Normal and Hard games.
#pragma once

#include "platform/windef.h"

// Plays the SOUND resource of that number without waiting, cutting off the cue still playing.
// A missing or unplayable clip is silence.
void PlaySoundCue(UINT nNumber);
