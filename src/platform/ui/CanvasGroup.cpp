/*
 * Answers for alpha and interaction by walking from the object up through its parents on each
 * call, so no combined result is cached.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/ComponentChecks.h"
#include "platform/core/SceneObject.h"

namespace mw {

void CanvasGroup::setAlpha(float alpha) { alpha_ = checks::clampUnit(alpha); }

// Binding targets alpha_ directly, without setAlpha's clamp, so the range is checked here.
void CanvasGroup::awake() { alpha_ = checks::checkedUnit(*this, "alpha", alpha_); }

float effectiveAlpha(const SceneObject& object) {
    // Stays 1 when no enabled group is found.
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->parent())
        for (const CanvasGroup* group : at->getComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
    return alpha;
}

bool groupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        for (const CanvasGroup* group : at->getComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

} // namespace mw
