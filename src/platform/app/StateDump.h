#pragma once
// One JSON line of what a test or a tool wants to know about a running game: the scene, the
// frame and clocks, the play state and other flags, the stored keys, live objects per tag,
// the camera and the player, and the device log so far.
#include <string>

namespace mw {

class World;

std::string stateDumpLine(World& world);

} // namespace mw
