// Plays clip images on the default audio output, one clip at a time, without waiting for it.
#include <QAudioFormat>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/qt/resources_p.h"
#include "platform/qt/sound_p.h"
#include "platform/qt/sound_worker_p.h"
#include "platform/sound.h"
#include "platform/wave.h"

bool PlayClip(const void* data, std::size_t size) {
  const std::optional<WaveClip> clip = ReadWave(data, size);
  PlayableClip playable;
  if (!clip) {
    PlayOnSoundWorker(std::move(playable));  // silence: still cuts off the clip playing
    return false;
  }
  playable.format.setSampleRate(clip->sampleRate);
  playable.format.setChannelCount(clip->channels);
  playable.format.setSampleFormat(clip->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  // A copy: the caller's bytes need not outlive the call.
  playable.samples =
      QByteArray(reinterpret_cast<const char*>(clip->samples), static_cast<qsizetype>(clip->sampleBytes));
  PlayOnSoundWorker(std::move(playable));
  return true;
}

BOOL sndPlaySound(const void* pszSound, UINT fuSound) {
  if (pszSound == nullptr || !(fuSound & SND_MEMORY)) return FALSE;
  // A clip of the program's resources is bounded by its resource; any other clip only by its
  // header's own length, which its caller vouches for.
  if (const std::optional<std::size_t> size = LockedResourceSize(pszSound)) {
    return PlayClip(pszSound, *size) ? TRUE : FALSE;
  }
  const auto* header = static_cast<const std::uint8_t*>(pszSound);
  if (std::memcmp(header, "RIFF", 4) != 0) return FALSE;
  const std::uint64_t length = 8 + (std::uint64_t{header[4]} | std::uint64_t{header[5]} << 8 |
                                    std::uint64_t{header[6]} << 16 | std::uint64_t{header[7]} << 24);
  return PlayClip(pszSound, static_cast<std::size_t>(length)) ? TRUE : FALSE;
}
