#include "world/RvrObj.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "world/ScreenEdges.h"

namespace game {

namespace {
// Crocodile mouth openings: 10, 11 or 12 s apart, the maximum excluded.
constexpr int kMouthMin = 10, kMouthMax = 13;
constexpr double kBiteDelay = 0.75;
constexpr double kHiddenAfterWrap = 0.2;

// The collectible roll: of nine draws, two give a star and one a time bonus.
constexpr int kRollChoices = 9;
constexpr int kLastStarRoll = 1;
constexpr int kTimeBonusRoll = 2;
constexpr float kStarTilt = 0, kTimeBonusTilt = 90;
constexpr float kCollectibleLift = 2.25f; // above the top of the object
} // namespace

void RvrObj::start() {
    rigBdy = object().getComponent<mw::RigidBody>();
    // As a vehicle is pushed; a kinematic body ignores it, and the drift below is what moves.
    if (rigBdy) rigBdy->addForce({0, 0, sped});
    scrnEdges.find(*this);
    if (isDethObj) {
        if (auto* own = object().getComponent<mw::MeshRenderer>()) own->visible = false;
    } else {
        meshes.clear();
        for (mw::MeshRenderer* mesh : object().getComponentsInChildren<mw::MeshRenderer>()) meshes.emplace_back(mesh);
        par_Mesh = object().getComponent<mw::MeshRenderer>();
    }
    cnMve = true;
    if (isCroc) nxtCrocMthOpen = static_cast<float>(world().random().range(kMouthMin, kMouthMax));
    if (Prf_StrObj && !isTurtle) TnOnStr();
}

void RvrObj::fixedUpdate() {
    mw::RigidBody* body = rigBdy.get();
    if (!body || !cnMve) return;
    mw::SceneObject& self = object();
    const float step = sped * static_cast<float>(self.world().time().fixedDeltaTime);
    if (rgt) body->movePosition(self.position() + mw::Vec3(0, 0, step));
    if (lft) body->movePosition(self.position() - mw::Vec3(0, 0, step));
}

void RvrObj::update() {
    if (croc_MthIsOpn) clearShutJaw();
    if (isCroc) runMouthTimer();
    // Without both edges it never wraps.
    const auto [low, high] = scrnEdges.get();
    if (!low || !high) return;
    // At or past the low edge, but strictly past the high one. A wrap destroys no edge, and a
    // destroyed object stays until the frame's end anyway.
    const mw::SceneObject& self = object();
    if (lft && self.position().z <= low->position().z) wrapTo(*high);
    if (rgt && self.position().z > high->position().z) wrapTo(*low);
}

void RvrObj::runMouthTimer() {
    crocMthTmr += static_cast<float>(world().time().deltaTime);
    if (crocMthTmr < nxtCrocMthOpen) return;
    crocMthTmr = 0;
    nxtCrocMthOpen = static_cast<float>(world().random().range(kMouthMin, kMouthMax));
    schedule("CrocBiteSeq", kBiteDelay);
    warnOfBite(kBiteDelay);
}

void RvrObj::wrapTo(const mw::SceneObject& edge) {
    const mw::Vec3 p = object().position();
    object().setPosition({p.x, p.y, edge.position().z});
    if (!isTurtle) TnOnStr();
    if (isDethObj || isTurtle) return;
    schedule("TnOnMesh", kHiddenAfterWrap);
    showMeshes(false);
}

void RvrObj::TnOnMesh() { showMeshes(true); }

void RvrObj::showMeshes(bool on) {
    for (const auto& mesh : meshes)
        if (mesh) mesh->visible = on;
    if (par_Mesh) par_Mesh->visible = on;
}

void RvrObj::TnOnStr() {
    if (!Prf_StrObj) return;
    // The old collectible goes at every roll, also when this one gives none.
    if (thsBnsObj) thsBnsObj->destroy();
    thsBnsObj = {};
    const int r = world().random().range(0, kRollChoices);
    if (r > kTimeBonusRoll) return;
    const bool star = r <= kLastStarRoll;
    const mw::Vec3 p = object().position();
    const float lift = object().localScale().y * 0.5f + kCollectibleLift;
    const mw::Quat tilt = mw::quatFromEuler({star ? kStarTilt : kTimeBonusTilt, steps::kFacingCamera, 0});
    mw::SceneObject* collectible = steps::spawn(world(), star ? Prf_StrObj : Prf_TmeObj, p + mw::Vec3(0, lift, 0), tilt);
    if (!collectible) return;
    thsBnsObj = collectible;
    // A child, so that it drifts along.
    collectible->setParent(&object(), true);
}

} // namespace game
