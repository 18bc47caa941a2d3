#pragma once
// One JSON line of what a test or a tool wants to know about a running game: the scene, the
// frame and clocks, the play state and other flags, the stored keys, live objects per tag,
// the camera and the player, the poses of the watched objects, and the device log so far.
#include <string>
#include <vector>

namespace mw {

class World;

// `watched`: names or "/"-paths (as World::find takes them) whose world position, Euler
// rotation and scale go under "watch"; one not found (gone, or inactive) reads null.
std::string stateDumpLine(World& world, const std::vector<std::string>& watched = {});

} // namespace mw
