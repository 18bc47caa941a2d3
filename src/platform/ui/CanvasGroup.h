#pragma once
// Fades and locks a whole branch of the interface at once: a panel and everything under it.
// Groups nest by multiplying: a 0.5 group inside a 0.5 group shows at 0.25. A disabled group
// has no effect.
#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class SceneObject;

class CanvasGroup : public Component, public Tintable {
public:
    bool interactable = true;   // false: no button under it can be clicked
    bool blocksRaycasts = true; // false: the pointer passes through everything under it

    static void bind(Fields<CanvasGroup>& f) {
        f.field("alpha", &CanvasGroup::alpha_)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }

    float alpha() const { return alpha_; }
    void setAlpha(float alpha); // clamped to [0, 1]

    // Only the alpha is the group's; the colour reads white and is ignored when set.
    Color tint() const override { return {1, 1, 1, alpha_}; }
    void setTint(const Color& c) override { setAlpha(c.a); }

    void awake() override;

private:
    float alpha_ = 1;
};

// The product of the alphas of the enabled groups on the object and on its ancestors.
float effectiveAlpha(const SceneObject& object);
// False when an enabled group on the object or on an ancestor is not interactable.
bool groupsAllowInteraction(const SceneObject& object);

} // namespace mw
