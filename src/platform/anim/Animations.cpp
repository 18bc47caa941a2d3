#include "platform/anim/Animations.h"

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace mw {

void Animations::add(Animator& animator) { animators_.emplace_back(&animator); }

void Animations::advance(double scaledDelta) {
    // An animator woken by an event's operation first moves on the next frame.
    const std::size_t count = animators_.size();
    bool gone = false;
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (!animator)
            gone = true;
        else if (animator->isActiveAndEnabled())
            animator->step(scaledDelta);
    }
    if (!gone && world_.structureVersion() == sweptAt_) return;
    std::erase_if(animators_, [](const ComponentRef<Animator>& ref) { return !ref; });
    sweptAt_ = world_.structureVersion();
}

} // namespace mw
