#pragma once
// Handles of what the renderer keeps between frames.

#include <cstdint>

namespace fl {

enum class MeshId : std::uint32_t { kNone = 0 };
enum class TextureId : std::uint32_t { kWhite = 0 };  // kWhite = a plain white texel

}  // namespace fl
