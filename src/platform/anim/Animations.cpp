#include "platform/anim/Animations.h"

#include "platform/anim/Animator.h"

namespace mw {

void Animations::add(Animator& animator) { animators_.emplace_back(&animator); }

void Animations::advance(double scaledDelta) {
    // An animator woken by an event's operation first moves on the next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i].get(); animator && animator->isActiveAndEnabled())
            animator->step(scaledDelta);
    std::erase_if(animators_, [](const ComponentRef<Animator>& ref) { return !ref; });
}

} // namespace mw
