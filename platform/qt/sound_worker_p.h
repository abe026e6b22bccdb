// Clip playback off the user-interface thread: one worker thread owns the audio sink.
#pragma once

#include <QAudioFormat>
#include <QByteArray>

// The samples of one clip and their format, copied out of the caller's bytes.
struct PlayableClip {
  QAudioFormat format;
  QByteArray samples;
};

// Hands the clip to the sound worker and returns at once, whatever the sound server does. The
// worker cuts off the clip still playing; a clip it cannot start within a second is dropped, and
// a clip without samples only cuts off.
void PlayOnSoundWorker(PlayableClip clip);

// Stops playback and the sound threads, waiting at most about boundMs for each. False when a
// thread is stuck inside the audio service: the process must then end without running the audio
// service's own clean-up, which would wait on it.
bool StopSoundThreads(int boundMs);
