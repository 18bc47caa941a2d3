#include "platform/anim/Animations.h"

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace mw {

void Animations::add(Animator& animator) {
    animators_.emplace_back(&animator);
    keptAt_ = kNever;
}

void Animations::advance(double scaledDelta) {
    // An animator woken by an event's operation first moves on the next frame.
    const std::size_t count = animators_.size();
    bool gone = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Asked again at each one: an operation run by a step may remove or add animators.
        Animator* animator = world_.structureVersion() == keptAt_ ? kept_[i] : animators_[i].get();
        if (!animator)
            gone = true;
        else if (animator->enabled() && animator->object().activeInHierarchy())
            animator->step(scaledDelta);
    }
    if (!gone && world_.structureVersion() == keptAt_) return;
    std::erase_if(animators_, [](const ComponentRef<Animator>& ref) { return !ref; });
    kept_.clear();
    for (const ComponentRef<Animator>& ref : animators_) kept_.push_back(ref.get());
    keptAt_ = world_.structureVersion();
}

} // namespace mw
