/*
 * Loads a fixture scene into a world of its own and gives the tests their ways to place things in
 * it, let time pass and look things up. The waits are loops over world.frame, so time is counted
 * in whole frames of kFrame and a check sees the state at a frame's end. Volumes, solids and logs
 * all come from box(). Lookups hand out plain pointers and references, good only while the object
 * lives, so a wait that may outlast the frog holds a handle instead.
 */
#include "FrogKit.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "frog/CmFllw.h"
#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "play/GameplayMang.h"
#include "services/Leaderboard_Google.h"
#include "world/RoadStr.h"
#include "world/RvrObj.h"
#include "support/GameStatics.h"

namespace frogtest {

using game::CtrlBttns;
using game::GameplayMang;

namespace {
// Counts the physics steps, so a test can wait for the next one.
class StepCounter final : public mw::Behaviour {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};
} // namespace

std::string fixtureDir() { return std::string(MW_SOURCE_DIR) + "/tests/frog/fixtures/content"; }

// The order matters: types are registered before the scene that names them is loaded, and the
// statics, shared by the whole process, are reset before anything from the scene runs. A failed
// load throws, so no test goes on in an empty world. The frame at the end is the one from which
// Stage measures its time.
Yard::Yard(const std::string& scene) : content(fixtureDir()) {
    game::registerTypes();
    mw::registerEngineComponents();
    mwtest::resetGameStatics();
    world.addContentSource(content);
    std::string error;
    if (!world.loadSceneNow(scene, &error)) throw std::runtime_error("fixture scene not loaded: " + error);
    world.createObject("Step Counter").addComponent<StepCounter>();
    world.frame(kFrame);
}

void Yard::frames(int count) {
    for (int i = 0; i < count; ++i) world.frame(kFrame);
}

// Rounds to the nearest frame, so kCycle * 0.5, a hair above 0.3 s, is 30 frames, and a quotient
// just under a whole number does not lose one.
void Yard::runFor(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

void Yard::untilStep() {
    auto* counter = world.find("Step Counter")->getComponent<StepCounter>();
    const int before = counter->steps;
    while (counter->steps == before) world.frame(kFrame);
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more on the last frame before the wait gives up.
bool Yard::until(const std::function<bool()>& done, double seconds) {
    const double end = now() + seconds;
    while (!done()) {
        if (now() >= end) return false;
        world.frame(kFrame);
    }
    return true;
}

game::FrogCtrl& Yard::spawnFrog(const mw::Vec3& at) {
    mw::SceneObject* spawned = world.instantiate(mw::TemplateRef{"YardFrog"}, at, mw::Quat(1, 0, 0, 0));
    if (!spawned) throw std::runtime_error("no frog template");
    return *spawned->getComponent<game::FrogCtrl>();
}

game::FrogCtrl& Yard::settledFrog(const mw::Vec3& at) {
    game::FrogCtrl& frog = spawnFrog(at);
    runFor(1.0);
    return frog;
}

// Only the tag changes: the row stays where it is and still catches a frog as an ordinary one.
// Without a start row nothing happens.
void Yard::retireStartRow() {
    if (mw::SceneObject* row = world.findWithTag("StatPosColl")) row->setTag("PosColl");
}

game::FrogCtrl& Yard::ctrl() const {
    mw::SceneObject* f = frog();
    if (!f) throw std::runtime_error("no frog in play");
    return *f->getComponent<game::FrogCtrl>();
}

mw::RigidBody& Yard::body() const { return *ctrl().object().getComponent<mw::RigidBody>(); }

game::CtrlBttns& Yard::buttons() {
    CtrlBttns* b = CtrlBttns::find(world);
    if (!b) throw std::runtime_error("no direction buttons in the scene");
    return *b;
}

mw::SceneObject& Yard::box(const std::string& tag, const mw::Vec3& position, const mw::Vec3& size, bool trigger,
                           bool kinematic) {
    mw::World::BuildScope scope(world);
    mw::SceneObject& o = world.createObject(tag + " box");
    o.setTag(tag);
    o.setPosition(position);
    if (kinematic) {
        auto& rb = o.addComponent<mw::RigidBody>();
        rb.isKinematic = true;
        rb.useGravity = false;
    }
    auto& collider = o.addComponent<mw::BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    return o;
}

mw::SceneObject& Yard::volumeAtFrog(const std::string& tag, bool trigger) {
    return box(tag, frog()->position(), {1.2f, 1.2f, 1.2f}, trigger);
}

bool Yard::untilDying() {
    // A handle: a frog that dies at once is gone when the frame ends.
    const mw::ComponentRef<game::FrogCtrl> frog(&ctrl());
    return until([&] { return !frog || frog->isDying(); }, 2);
}

// The log's top is at y = 0 (centre -0.5, height 1) and it reaches from z = -3 to 3; the row
// volume fills y = 0 to 8 above it, so a frog dropped from 9 falls through the volume onto the
// log.
mw::SceneObject& Yard::riverLog(const float* leftEnd, const float* rightEnd, bool withBehaviour) {
    box("PosColl", {kRiverX, 4, 0}, {0.4f, 8, 10});
    mw::World::BuildScope scope(world);
    mw::SceneObject& log = box("RvrObj", {kRiverX, -0.5f, 0}, {2, 1, 6}, false, true);
    log.setName("Log");
    if (!withBehaviour) return log;
    auto& river = log.addComponent<game::RvrObj>();
    const auto marker = [&](const char* name, const float* z) -> mw::ObjectRef {
        if (!z) return {};
        mw::SceneObject& end = world.createObject(name, &log);
        end.setPosition({kRiverX, 0, *z});
        return end;
    };
    river.LH_Edge = marker("LeftEnd", leftEnd);
    river.RH_Edge = marker("RightEnd", rightEnd);
    return log;
}

int Yard::count(const std::string& name) const {
    int n = 0;
    for (mw::SceneObject* o : world.allObjects())
        if (o->name() == name && !o->destroying()) ++n;
    return n;
}

mw::SceneObject* Yard::newest(const std::string& name) const {
    mw::SceneObject* found = nullptr;
    for (mw::SceneObject* o : world.allObjects())
        if (o->name() == name && !o->destroying()) found = o;
    return found;
}

// Unlike count() and newest(), this also lists objects that are being destroyed.
std::vector<std::string> Yard::sounds() const {
    std::vector<std::string> out;
    for (mw::SceneObject* o : world.allObjects())
        if (o->name().starts_with("Snd_")) out.push_back(o->name());
    return out;
}

mw::SceneObject& Yard::at(const std::string& path) const {
    mw::SceneObject* o = world.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

mw::Vec3 Yard::gravity() { return world.subsystem<mw::Physics>().gravity(); }

void Stage::runTo(double secondsSinceStart) {
    while (sinceStart() + mw::Time::kEpsilon < secondsSinceStart) world.frame(kFrame);
}

void ContactClock::onTriggerEnter(mw::Collider& other) { note(other.object()); }

void ContactClock::onCollisionEnter(const mw::Collision& collision) {
    if (collision.object) note(*collision.object);
}

// Keeps the first touch only: heardAt starts at -1, and once it is set later touches are ignored.
void ContactClock::note(const mw::SceneObject& other) {
    if (!heard() && other.tag() == "Player") heardAt = world().time().time;
}

// Accepts exactly one frame: for a due time of 0.15 s the frame at 0.15 passes, while those at
// 0.14 and 0.16 fail.
void expectFirstFrameFrom(double from, double due, double at) {
    EXPECT_GE(at - from + mw::Time::kEpsilon, due);
    EXPECT_LT(at - from, due + kFrame - mw::Time::kEpsilon);
}

// The result lies between 0 and 180: 350 against 10 differs by 340, which gives 20, and -90
// against 270 gives 0.
float angleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

} // namespace frogtest
