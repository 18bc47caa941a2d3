/*
 * Builds a small world for the stage tests and drives it by hand in fixed frames. The waiting
 * calls all go through frames(), which looks for new watched objects after each frame, so no
 * appearance slips past a longer run. The builders add cars, river objects and a frog to that
 * world and return references owned by it, which are valid only while the Yard and the object
 * live. Failed setup throws, so a test stops there and does not go on with a half-built scene.
 */
#include "WorldKit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frog/FrogCtrl.h"
#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameStatics.h"

namespace worldtest {

std::string fixtureDir() { return std::string(MW_SOURCE_DIR) + "/tests/world/fixtures/content"; }

// The types are registered and the statics reset before the scene loads, so its objects start from
// a known state. The world is declared after both content sources and is therefore destroyed
// before them.
Yard::Yard(const std::string& scene)
    : frogContent(std::string(MW_SOURCE_DIR) + "/tests/frog/fixtures/content"), content(fixtureDir()) {
    game::registerTypes();
    mw::registerEngineComponents();
    mwtest::resetGameStatics();
    world.addContentSource(frogContent);
    world.addContentSource(content);
    std::string error;
    if (!world.loadSceneNow(scene, &error)) throw std::runtime_error("fixture scene not loaded: " + error);
    startTime_ = now();
}

void Yard::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world.frame(kFrame);
        note();
    }
}

// Rounds to the nearest frame, so a quotient that lands just under 68 still gives 68 frames. Less
// than half a frame runs none.
void Yard::runFor(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

// The condition is checked before the time limit: one that already holds costs no frame, and one
// that comes true in the last frame still counts.
bool Yard::until(const std::function<bool()>& done, double seconds) {
    const double end = now() + seconds;
    while (!done()) {
        if (now() >= end) return false;
        frames(1);
    }
    return true;
}

// Objects are matched by name. One that existed before watch() was called is recorded at the next
// frame, and one that comes and goes within a single frame is not seen.
void Yard::note() {
    if (watched_.empty()) return;
    for (mw::SceneObject* o : world.allObjects()) {
        if (std::find(watched_.begin(), watched_.end(), o->name()) == watched_.end()) continue;
        // The generation is part of the key, so a new object that reuses an old index is recorded
        // as a new appearance.
        const auto key = std::make_pair(o->id().index, o->id().generation);
        if (seen_[key]) continue;
        seen_[key] = true;
        appeared_.push_back({o->name(), now(), o->ref()});
    }
}

std::vector<Appearance> Yard::appeared(const std::string& name) const {
    std::vector<Appearance> out;
    for (const auto& a : appeared_)
        if (a.name == name) out.push_back(a);
    return out;
}

// Counts what is in the world now, whether or not the name is watched.
int Yard::count(const std::string& name) const {
    int n = 0;
    for (mw::SceneObject* o : world.allObjects())
        if (o->name() == name && !o->destroying()) ++n;
    return n;
}

game::Frg_CrCtrl& Yard::car(float sped, const mw::Vec3& at) {
    mw::World::BuildScope scope(world);
    mw::SceneObject& o = world.createObject("Car");
    o.setTag("Car");
    o.setPosition(at);
    auto& body = o.addComponent<mw::RigidBody>();
    body.mass = static_cast<float>(kStep);
    // Without gravity or rotation the body keeps its height and heading, which lets tests compare
    // x and y exactly.
    body.useGravity = false;
    body.freezeRotationX = body.freezeRotationY = body.freezeRotationZ = true;
    o.addComponent<mw::BoxCollider>().size = {2, 1, 3};
    auto& ctrl = o.addComponent<game::Frg_CrCtrl>();
    ctrl.sped = sped;
    ctrl.wheel_FR = world.createObject("FrontWheel", &o);
    ctrl.wheel_RR = world.createObject("RearWheel", &o);
    return ctrl;
}

// If both are set, croc wins over turtle for the name, but both flags are still passed on.
// Templates that the chosen options do not need are left unset.
game::RvrObj& Yard::river(const River& r) {
    mw::World::BuildScope scope(world);
    mw::SceneObject& o = world.createObject(r.croc ? "Crocodile" : r.turtle ? "Turtle" : "Log");
    o.setTag(r.death ? "RvrDeath" : "RvrObj");
    o.setPosition(r.at);
    auto& body = o.addComponent<mw::RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    o.addComponent<mw::BoxCollider>().size = {2, 1, 6};
    o.addComponent<mw::MeshRenderer>();
    world.createObject("Bark", &o).addComponent<mw::MeshRenderer>();
    auto& river = o.addComponent<game::RvrObj>();
    river.sped = r.sped;
    river.lft = r.lft;
    river.rgt = r.rgt;
    river.isTurtle = r.turtle;
    river.isCroc = r.croc;
    river.isDethObj = r.death;
    mw::SceneObject& low = world.createObject("LeftEnd", &o);
    // The box is 6 long and reaches 3 either way, so the end markers sit 0.2 inside it.
    low.setLocalPosition({0, 0, -2.8f});
    mw::SceneObject& high = world.createObject("RightEnd", &o);
    high.setLocalPosition({0, 0, 2.8f});
    river.LH_Edge = low;
    river.RH_Edge = high;
    if (r.collectibles) {
        river.Prf_StrObj = {"Star"};
        river.Prf_TmeObj = {"TimeBonus"};
    }
    if (r.croc) {
        mw::SceneObject& jaw = world.createObject("Jaw", &o);
        // The trigger is 1.5 long around z = 2.25, so it covers 1.5 to 3 and ends flush with the
        // body.
        jaw.setLocalPosition({0, 0.3f, 2.25f});
        auto& mouthTrigger = jaw.addComponent<mw::BoxCollider>();
        mouthTrigger.size = {2, 0.5f, 1.5f};
        mouthTrigger.isTrigger = true;
        mw::SceneObject& mouth = world.createObject("Mouth", &jaw);
        mouth.setLocalPosition({0, 0.3f, 0.5f});
        river.croc_Moth = jaw;
        river.croc_DethPosit = mouth;
        river.Prf_DethHead = {"DeathHead"};
        river.SFX_Scream = {"Snd_Scream"};
        river.SFX_crocCrunch = {"Snd_Crunch"};
        river.Prf_CrocFrg = {"SwallowedFrog"};
    }
    return river;
}

game::FrogCtrl& Yard::frogOn(mw::SceneObject& ground) {
    game::FrogCtrl& frog = parkedFrog();
    putDown(frog, ground);
    return frog;
}

game::FrogCtrl& Yard::parkedFrog() {
    // Far out at x = 200, clear of the lanes, the frog has a second to start and settle.
    mw::SceneObject* frog = world.instantiate(mw::TemplateRef{"YardFrog"}, {200, 9, 0}, mw::Quat(1, 0, 0, 0));
    if (!frog) throw std::runtime_error("no frog template");
    runFor(1);
    return *frog->getComponent<game::FrogCtrl>();
}

void Yard::putDown(game::FrogCtrl& frog, mw::SceneObject& ground) {
    // Half the object's thickness plus 0.6 puts the frog 1.1 above its centre: on an object at y =
    // -0.5 it is let go at 0.6.
    frog.object().setPosition(ground.position() + mw::Vec3(0, 0.5f + 0.6f, 0));
    // Standing still before it is put down: the drop is short and slow.
    frog.object().getComponent<mw::RigidBody>()->setVelocity({0, 0, 0});
    const mw::ObjectRef target = ground.ref();
    if (!until([&] { return frog.curCollObj == target; }, 0.5)) throw std::runtime_error("the frog did not land");
}

} // namespace worldtest
