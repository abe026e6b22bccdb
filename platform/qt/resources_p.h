// What the layer itself knows of the resources it has handed out.
#pragma once

#include <cstddef>
#include <optional>

// The size of the locked resource whose bytes start at `bytes`; nothing for any other address.
std::optional<std::size_t> LockedResourceSize(const void* bytes);
