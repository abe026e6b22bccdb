// Reads the format and the samples of an uncompressed PCM RIFF WAVE clip held in memory.
#include "platform/wave.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint32_t kMaxSampleRate = 384000;

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool IsTag(const std::uint8_t* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  int sampleRate;
  int channels;
  int bitsPerSample;
  std::size_t frameBytes;
};

// The PCM description of a "fmt " chunk body: the plain 16-byte form, or the 18-byte form whose
// extra size must then be 0 (PCM has no extra bytes, and a bigger claim would not fit).
std::optional<Format> ReadFormat(const std::uint8_t* body, std::uint32_t size) {
  if (size != 16 && size != 18) return std::nullopt;
  if (size == 18 && Le16(body + 16) != 0) return std::nullopt;
  const std::uint16_t tag = Le16(body);
  const std::uint16_t channels = Le16(body + 2);
  const std::uint32_t rate = Le32(body + 4);
  const std::uint16_t blockAlign = Le16(body + 12);
  const std::uint16_t bits = Le16(body + 14);
  if (tag != kFormatPcm || channels == 0 || rate == 0 || rate > kMaxSampleRate) return std::nullopt;
  if (bits != 8 && bits != 16) return std::nullopt;
  // The byte rate at offset 8 is only a hint for streaming readers; the block size must agree.
  const std::size_t frameBytes = std::size_t{channels} * (bits / 8);
  if (blockAlign != frameBytes) return std::nullopt;
  return Format{static_cast<int>(rate), channels, bits, frameBytes};
}

}  // namespace

std::optional<WaveClip> ReadWave(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (bytes == nullptr || size < 12) return std::nullopt;
  if (!IsTag(bytes, "RIFF") || !IsTag(bytes + 8, "WAVE")) return std::nullopt;

  // The clip ends where the RIFF header says or where the buffer does, whichever comes first.
  // Offsets are kept in 64 bits so that 32-bit sizes near 0xFFFFFFFF cannot wrap on any size_t.
  const std::uint64_t end = std::min<std::uint64_t>(size, std::uint64_t{Le32(bytes + 4)} + 8);
  if (end < 12) return std::nullopt;  // a RIFF size too small to hold even "WAVE"

  std::optional<Format> format;
  const std::uint8_t* samples = nullptr;  // set by the data chunk
  std::uint64_t sampleBytes = 0;

  std::uint64_t pos = 12;
  while (end - pos >= 8) {
    const std::uint8_t* header = bytes + pos;
    const std::uint32_t chunkSize = Le32(header + 4);
    const std::uint64_t present = std::min<std::uint64_t>(chunkSize, end - pos - 8);
    const std::uint8_t* body = header + 8;

    if (IsTag(header, "fmt ")) {
      // A second description would make the clip ambiguous; a cut-off one is unreadable.
      if (format || present < chunkSize) return std::nullopt;
      format = ReadFormat(body, chunkSize);
      if (!format) return std::nullopt;
    } else if (IsTag(header, "data")) {
      if (samples != nullptr) return std::nullopt;
      // A data chunk cut short by the end of the clip plays the part that is there.
      samples = body;
      sampleBytes = present;
    }
    pos += 8 + std::uint64_t{chunkSize} + (chunkSize & 1U);  // below 2^34: no wrap
    if (pos > end) break;
  }

  if (!format || samples == nullptr) return std::nullopt;
  sampleBytes -= sampleBytes % format->frameBytes;
  if (sampleBytes == 0) return std::nullopt;  // nothing to play
  return WaveClip{format->sampleRate, format->channels, format->bitsPerSample, samples,
                  static_cast<std::size_t>(sampleBytes)};
}
