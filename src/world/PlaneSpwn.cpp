/*
 * Update runs a timer that calls SpnPlane and draws the next wait; each plane then coasts on a
 * single push and needs no further steering from here.
 */
#include "world/PlaneSpwn.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

namespace game {

namespace {
constexpr int kFirstPlaneMin = 3, kFirstPlaneMax = 5; // 3 or 4 s
constexpr int kLaterPlaneMin = 7, kLaterPlaneMax = 10; // 7, 8 or 9 s
constexpr float kPush = 800;
constexpr mw::Vec3 kFacingLow{0, -180, 0};
constexpr double kPlaneLife = 10;
} // namespace

void PlaneSpwn::start() { nxtSpn = static_cast<float>(world().random().range(kFirstPlaneMin, kFirstPlaneMax)); }

void PlaneSpwn::update() {
    tmr += static_cast<float>(world().time().deltaTime);
    if (tmr < nxtSpn) return;
    tmr = 0;
    nxtSpn = static_cast<float>(world().random().range(kLaterPlaneMin, kLaterPlaneMax));
    SpnPlane();
}

void PlaneSpwn::SpnPlane() {
    mw::SceneObject* plane = steps::spawn(world(), Prf_Plane, object().position());
    // Set before the null check, so a failed spawn leaves no older plane here.
    thsPlane = plane;
    if (!plane) return;
    if (lft) plane->setEulerAngles(kFacingLow);
    if (auto* body = plane->getComponent<mw::RigidBody>()) body->addForce({0, 0, lft ? -kPush : kPush});
    // A life of 10 s outlasts the 7 to 9 s wait, so two planes can exist at once; thsPlane refers
    // to the newer.
    plane->destroy(kPlaneLife);
}

} // namespace game
