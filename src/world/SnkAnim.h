#pragma once
// Wakes a snake's animation 2 or 3 s after the stage starts by enabling its animator, which
// the scene leaves disabled until then.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class SnkAnim final : public mw::Behaviour {
public:
    mw::ComponentRef<mw::Animator> anim;

    static void bind(mw::Fields<SnkAnim>& f) {
        f.field("anim", &SnkAnim::anim);
        f.op("TnOnAnim", &SnkAnim::TnOnAnim);
    }

    void start() override;
    void TnOnAnim();
};

} // namespace game
