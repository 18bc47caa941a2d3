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
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};

    World& world_;
    std::vector<ComponentRef<Animator>> animators_;
    // What each handle found at the last sweep of the list, and the world's structure version
    // then. A handle finds something else (or nothing) only after a removal or a destruction,
    // which raise that version: while it stands, the walk takes the kept animators instead of
    // looking each handle up, and the sweep would find nothing to take out. An animator added
    // since (it may be on its way out already: it wakes even so) has none kept, so the next
    // walk looks the handles up and sweeps.
    std::vector<Animator*> kept_;
    std::uint64_t keptAt_ = kNever;
};

} // namespace mw
