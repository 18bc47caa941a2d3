#pragma once
// The shapes a mesh renderer can draw: unit-sized, centred on the object and scaled by it.
#include <optional>
#include <string_view>

namespace mw {

enum class Primitive { Box, Sphere, Cylinder, Plane, Cone };

// The shape a scene file names, or nothing for a name that is not one.
std::optional<Primitive> parsePrimitive(std::string_view name);
// "box, sphere, cylinder, plane, cone", for messages.
const char* knownPrimitives();

} // namespace mw
