// Writing a frame's words into a window surface with stores that go around the cache where the
// processor has them: a frame is written once and then read by the window system, so its old
// lines need not be fetched before they are overwritten.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes count words of in to out.
void StreamSurfaceWords(std::uint32_t* out, const std::uint32_t* in, std::size_t count);
// Writes each of count words of in twice, side by side, to out.
void StreamSurfaceWordsDoubled(std::uint32_t* out, const std::uint32_t* in, std::size_t count);
// Orders the streamed words before what follows, as the window system may read them next.
void EndSurfaceStreams();
