/*
 * Clears the event system's selection at start and sets a new one from a delayed call.
 */
#include "services/LB_ScrnMgr.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"

namespace game {

namespace {
mw::EventSystem* eventSystemOn(const mw::ObjectRef& object) {
    return object ? object->getComponent<mw::EventSystem>() : nullptr;
}
} // namespace

void LB_ScrnMgr::start() {
    thsEvntSytem = world().findWithTag(mw::EventSystem::kTag);
    if (mw::EventSystem* events = eventSystemOn(thsEvntSytem)) events->clearSelection();
    // The name is the one bind() registers; the 1 s delay matches the widening below, where only x
    // is scaled, to 14.
    schedule("SlecLB", 1.0);
    if (LB_BG)
        world().subsystem<mw::Tweens>().scaleTo(*LB_BG, mw::Vec3(14, 0, 0), mw::Axis::X).duration(1.0).curve(mw::Ease::Linear);
}

void LB_ScrnMgr::SlecLB() {
    mw::EventSystem* events = eventSystemOn(thsEvntSytem);
    if (!events) return;
    events->select(LB);
    events->select(Bttn_Men);
}

} // namespace game
