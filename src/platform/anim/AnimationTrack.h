#pragma once
// One animated property of one object: keys of a vector over clip time, read by straight-line
// interpolation between neighbouring keys. Before the first key the track holds the first
// value, after the last key the last.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Math.h"

namespace mw {

enum class AnimatedProperty { Position, Rotation, Scale };

// "position", "rotation" (Euler degrees) or "scale"; nothing for another name.
std::optional<AnimatedProperty> parseAnimatedProperty(std::string_view name);

struct AnimationTrack {
    ObjectRef target;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<double> times; // rising; equal neighbours make a jump
    std::vector<Vec3> values;

    Vec3 sample(double time) const;
    // Writes the sampled value into the target's local pose; nothing once the target is gone.
    void apply(double time) const;
};

} // namespace mw
