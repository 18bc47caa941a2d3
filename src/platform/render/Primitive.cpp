/*
 * Looks shape names up in a small table by exact, case-sensitive match, so "Box" finds nothing.
 */
#include "platform/render/Primitive.h"

#include <array>
#include <utility>

namespace mw {

namespace {
constexpr std::array<std::pair<std::string_view, Primitive>, 5> kPrimitives{{
    {"box", Primitive::Box},
    {"sphere", Primitive::Sphere},
    {"cylinder", Primitive::Cylinder},
    {"plane", Primitive::Plane},
    {"cone", Primitive::Cone},
}};
} // namespace

std::optional<Primitive> parsePrimitive(std::string_view name) {
    for (const auto& [text, shape] : kPrimitives)
        if (text == name) return shape;
    return std::nullopt;
}

// Written out apart from kPrimitives, so a shape added there must be added here too.
const char* knownPrimitives() { return "box, sphere, cylinder, plane, cone"; }

} // namespace mw
