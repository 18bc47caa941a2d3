#pragma once
// Moves every animator on by the frame's game time, after the scheduled calls (with the
// tweens), in the order the animators woke. Made on first use: `world.subsystem<Animations>()`.
#include <cstdint>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Subsystem.h"

namespace mw {

class Animator;
class World;

class Animations : public Subsystem {
public:
    explicit Animations(World& world) : world_(world) {}
    void add(Animator& animator);
    void advance(double scaledDelta) override;
    std::size_t count() const { return animators_.size(); }

private:
    World& world_;
    std::vector<ComponentRef<Animator>> animators_;
    // The world's structure version at the last sweep of the list. A handle only reads empty
    // after a removal or a destruction, which raise that version, or it is seen empty by the
    // frame's walk: otherwise the sweep would find nothing to take out.
    std::uint64_t sweptAt_ = 0;
};

} // namespace mw
