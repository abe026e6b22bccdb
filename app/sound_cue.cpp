// Plays a sound cue from the program's resources.
#include "app/sound_cue.h"

#include "platform/resources.h"
#include "platform/sound.h"

void PlaySoundCue(UINT nNumber) {
  const HMODULE module = AfxGetResourceHandle();
  const HRSRC found = FindResource(module, MAKEINTRESOURCE(nNumber), "sound");
  if (found == nullptr) return;
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return;
  sndPlaySound(LockResource(loaded), SND_MEMORY | SND_NODEFAULT | SND_ASYNC);
}
