#pragma once
// What the stage-play tests share: the test stage of fixtures/content loaded into a fresh
// world with the play state back at its launch values, and a clock measured from the stage
// start (the first frame, when the stage manager's start runs).
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"

namespace playtest {

inline constexpr double kFrame = 0.01; // stages run at 100 frames per second

std::string fixtureDir();

class StageRun {
public:
    // `beforeStart` runs after the scene is built and before its first frame: the place to
    // set stored keys or play state that the stage start reads.
    explicit StageRun(std::function<void(mw::World&)> beforeStart = {}, int screenWidth = 800,
                      int screenHeight = 600, const std::string& scene = "PlayStage");

    game::GameplayMang& manager();
    // Game seconds since the stage start.
    double sinceStart() const { return world.time().time - startTime_; }
    void frames(int count);
    void runFor(double seconds);
    void runTo(double secondsSinceStart);

    // An object by "/"-path from a root, shown or hidden.
    mw::SceneObject& at(const std::string& path);
    mw::Text& text(const std::string& path);
    // Live objects of this name that are not on their way out: template instances are named
    // after their template.
    int count(const std::string& name) const;
    // Objects of this name made since the scene was built, gone or not: the shipped sounds and
    // effects delete themselves after a while, so this is how often one was played or shown.
    int made(const std::string& name) const;
    // Whether one of them stands at this world position.
    bool anyAt(const std::string& name, const mw::Vec3& position) const;
    mw::SceneObject* player() const { return world.findWithTag("Player"); }
    int pref(const char* key);

    // The frog dies (its death sequence removes it and raises the flag); one frame handles it.
    void killFrog();
    // The frog fills a goal slot (it leaves play, the flag goes up); one frame handles it.
    void fillGoal();

    mw::FileContent content;
    mw::World world;

private:
    void frame();
    double startTime_ = 0;
    std::map<std::string, std::set<std::pair<std::uint32_t, std::uint32_t>>> made_;
};

} // namespace playtest
