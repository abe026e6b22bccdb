// The bounded entry point of clip playback, for callers that know the clip image's size.
#pragma once

#include <cstddef>

// Plays the clip in [data, data + size) as sndPlaySound does, reading nothing outside it.
bool PlayClip(const void* data, std::size_t size);
