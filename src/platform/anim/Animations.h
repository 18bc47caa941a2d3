#pragma once
// Moves every animator on by the frame's game time, after the scheduled calls (with the
// tweens), in the order the animators woke. Made on first use: `world.subsystem<Animations>()`.
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Subsystem.h"

namespace mw {

class Animator;
class World;

class Animations : public Subsystem {
public:
    explicit Animations(World&) {}
    void add(Animator& animator);
    void advance(double scaledDelta) override;
    std::size_t count() const { return animators_.size(); }

private:
    std::vector<ComponentRef<Animator>> animators_;
};

} // namespace mw
