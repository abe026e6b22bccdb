// Streaming stores into a window surface: SSE2 where the processor has it, plain ones elsewhere.
#include "platform/surface_stores.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Writes each of count words twice with plain stores.
void PlainDoubled(std::uint32_t* out, const std::uint32_t* in, std::size_t count) {
  for (; count > 0; --count, out += 2, ++in) out[0] = out[1] = *in;
}

}  // namespace

void StreamSurfaceWords(std::uint32_t* out, const std::uint32_t* in, std::size_t count) {
#if defined(__SSE2__)
  for (; count > 0 && reinterpret_cast<std::uintptr_t>(out) % 16 != 0; --count) *out++ = *in++;
  for (; count >= 4; count -= 4, out += 4, in += 4) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
  }
#endif
  std::memcpy(out, in, count * sizeof(std::uint32_t));
}

void StreamSurfaceWordsDoubled(std::uint32_t* out, const std::uint32_t* in, std::size_t count) {
#if defined(__SSE2__)
  if (reinterpret_cast<std::uintptr_t>(out) % 8 != 0) {  // no word pair is aligned: plain stores
    PlainDoubled(out, in, count);
    return;
  }
  if (count > 0 && reinterpret_cast<std::uintptr_t>(out) % 16 != 0) {
    PlainDoubled(out, in, 1);
    out += 2;
    ++in;
    --count;
  }
  for (; count >= 4; count -= 4, out += 8, in += 4) {
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_stream_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(words, words));
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi32(words, words));
  }
#endif
  PlainDoubled(out, in, count);
}

void EndSurfaceStreams() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}
