#pragma once
// A death head: where a frog died, a head rises 2 units, fades out within 0.8 s and is gone
// after 2 s. It starts when its object is first active, so the frog's own inactive head
// waits until the frog releases it.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace game {

// Where a death head appears: this far above the place of death.
inline constexpr mw::Vec3 kDeathHeadAbove{0, 2, 0};

class DeathHeadMgr final : public mw::Behaviour {
public:
    mw::ObjectRef mainHead;

    static void bind(mw::Fields<DeathHeadMgr>& f) { f.field("mainHead", &DeathHeadMgr::mainHead); }

    void start() override;
};

} // namespace game
