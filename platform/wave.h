// A reader for RIFF WAVE clips as stored: uncompressed PCM, bounded by the buffer it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct WaveClip {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;                  // 8 (unsigned) or 16 (signed, little-endian)
  const std::uint8_t* samples = nullptr;  // inside the buffer given to ReadWave
  std::size_t sampleBytes = 0;            // whole frames only
};

// Reads the format and data chunks of a clip, in any order among other chunks, which are skipped
// with their pad bytes. The clip ends at its RIFF size or at `size`, whichever comes first; a data
// chunk cut short there gives the whole frames it holds. Answers nothing for anything it cannot
// play (no frame at all, a second format or data chunk among them); never reads outside
// [data, data + size).
std::optional<WaveClip> ReadWave(const void* data, std::size_t size);
