#pragma once
// A clip as the bytes of a WAV file, the form the mixer loads from memory and converts to
// whatever the device plays. Also handy for listening to a recipe outside the game.
#include <cstdint>
#include <vector>

#include "platform/audio/Clip.h"

namespace mw {

std::vector<std::uint8_t> wavBytes(const Clip& clip);

} // namespace mw
