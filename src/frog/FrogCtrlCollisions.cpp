// What the frog does when a solid contact begins: landing on a river object (and perhaps
// beside it), and the solid forms of cars, fences, rocks and piers, which act as their trigger
// volumes do. As with the volumes, every check runs; at most one tag matches.
#include <string>

#include "frog/FrogCtrl.h"
#include "game/StandingArea.h"
#include "game/Tags.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"

namespace game {

namespace {
constexpr double kSolidPierSlideSeconds = 0.2; // a solid pier slides the frog over
} // namespace

void FrogCtrl::onCollisionEnter(const mw::Collision& collision) {
    if (!collision.object) return;
    mw::SceneObject& other = *collision.object;
    const std::string tag = other.tag();

    if (tag == tags::kRiverObject) landOnRiverObject(other);
    if (tag == tags::kCar) carDeath();
    if (tag == tags::kFence || tag == tags::kRock) fenceOrRockDeath(tag == tags::kRock);
    if (tag == tags::kPier) alignToPier(other, kSolidPierSlideSeconds);
}

void FrogCtrl::landOnRiverObject(mw::SceneObject& riverObject) {
    curCollObj = riverObject;
    const StandingArea* river = riverObject.getComponent<StandingArea>();
    if (!river) {
        // Without its markers it can't be missed: the frog stands on it as on any ground.
        if (reportedBareRiverObject_ != mw::ObjectRef(riverObject))
            mw::logLine("FrogCtrl: '" + riverObject.name() + "' is tagged " + tags::kRiverObject + " but has no RvrObj; no edge test");
        reportedBareRiverObject_ = riverObject;
        return;
    }
    // Exactly on a marker still stands on the object.
    const float z = object().position().z;
    if (river->LH_Edge && z < river->LH_Edge->position().z) edgeFall(Side::Left, Form::Solid);
    if (river->RH_Edge && z > river->RH_Edge->position().z) edgeFall(Side::Right, Form::Solid);
}

} // namespace game
