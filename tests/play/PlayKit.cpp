/*
 * Loads a scene into a fresh world and steps it in frames of 0.01 s. The constructor's first frame
 * sets the zero that sinceStart measures from, and the stepping methods all go through frame(),
 * which also records the object ids that made() counts. killFrog and fillGoal remove the player,
 * raise a static flag and run one frame so that the manager acts on it. Play state is static, so
 * building a second StageRun resets the state of the first.
 */
#include "PlayKit.h"

#include <cmath>
#include <stdexcept>

#include "frog/CmFllw.h"
#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/storage/Preferences.h"
#include "services/Leaderboard_Google.h"
#include "support/GameStatics.h"
#include "world/RoadStr.h"

namespace playtest {

using game::GameplayMang;

std::string fixtureDir() { return std::string(MW_SOURCE_DIR) + "/tests/play/fixtures/content"; }

StageRun::StageRun(std::function<void(mw::World&)> beforeStart, int screenWidth, int screenHeight,
                   const std::string& scene)
    : content(fixtureDir()) {
    game::registerTypes();
    mw::registerEngineComponents();
    // Statics outlive a world, so without this the values of the previous test would leak into the
    // stage start.
    mwtest::resetGameStatics();
    world.setScreenSize(screenWidth, screenHeight);
    world.addContentSource(content);
    std::string error;
    if (!world.loadSceneNow(scene, &error)) throw std::runtime_error("test stage not loaded: " + error);
    if (beforeStart) beforeStart(world);
    frame();
    startTime_ = world.time().time;
}

GameplayMang& StageRun::manager() {
    GameplayMang* m = GameplayMang::find(world);
    if (!m) throw std::runtime_error("the scene has no stage manager");
    return *m;
}

void StageRun::frame() {
    world.frame(kFrame);
    // The set ignores an object seen again in later frames, and the generation tells apart two
    // objects that used the same index. One made and gone within a single frame is missed.
    for (mw::SceneObject* o : world.allObjects()) made_[o->name()].insert({o->id().index, o->id().generation});
}

void StageRun::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// Rounded, since a quotient such as 1.99 / 0.01 may fall just short of 199 and would lose a frame
// if cut off.
void StageRun::runFor(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

// Waits on game time, so it does not return while the stage is paused; use frames or runFor there.
void StageRun::runTo(double secondsSinceStart) {
    while (sinceStart() + mw::Time::kEpsilon < secondsSinceStart) frame();
}

mw::SceneObject& StageRun::at(const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (mw::SceneObject* o : world.allObjects()) {
        // Roots may share a name: if one lacks the child, the search goes on to the next.
        if (o->parent() || o->name() != rootName) continue;
        if (slash == std::string::npos) return *o;
        if (mw::SceneObject* found = o->find(path.substr(slash + 1))) return *found;
    }
    throw std::runtime_error("no object " + path);
}

mw::Text& StageRun::text(const std::string& path) {
    mw::Text* t = at(path).getComponent<mw::Text>();
    if (!t) throw std::runtime_error("no text on " + path);
    return *t;
}

int StageRun::count(const std::string& name) const {
    int n = 0;
    for (mw::SceneObject* o : world.allObjects())
        if (o->name() == name && !o->destroying()) ++n;
    return n;
}

int StageRun::made(const std::string& name) const {
    const auto it = made_.find(name);
    return it == made_.end() ? 0 : static_cast<int>(it->second.size());
}

int StageRun::pref(const char* key) { return mw::prefs(world).getInt(key); }

bool StageRun::anyAt(const std::string& name, const mw::Vec3& position) const {
    for (mw::SceneObject* o : world.allObjects())
        if (o->name() == name && !o->destroying() && o->position() == position) return true;
    return false;
}

void StageRun::killFrog() {
    if (mw::SceneObject* frog = player()) frog->destroy();
    GameplayMang::hsDied = true;
    frames(1);
}

void StageRun::fillGoal() {
    if (mw::SceneObject* frog = player()) frog->destroy();
    GameplayMang::hsRechedGoal = true;
    frames(1);
}

} // namespace playtest
