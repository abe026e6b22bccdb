// Fuzzes the clip reader; every sample byte it answers is read, so an answer outside the input
// is caught by the address sanitizer.
#include <cstddef>
#include <cstdint>

#include "platform/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto clip = ReadWave(data, size)) {
    const std::size_t frame = static_cast<std::size_t>(clip->channels) * (clip->bitsPerSample / 8);
    if (frame == 0 || clip->sampleBytes == 0 || clip->sampleBytes % frame != 0) __builtin_trap();
    unsigned sum = 0;
    for (std::size_t i = 0; i < clip->sampleBytes; ++i) sum += clip->samples[i];
    volatile unsigned sink = sum;
    (void)sink;
  }
  return 0;
}
