#pragma once
// What the stage-world tests share: the WorldYard fixture (the two screen edges at z = -30
// and 30, nothing else) in a fresh world with the game's statics at their launch values, the
// frog fixture's templates for a real frog, and builders for the lane objects.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "frog/FrogCtrl.h"
#include "platform/physics/RigidBody.h"
#include "world/Frg_CrCtrl.h"
#include "world/RvrObj.h"

namespace worldtest {

inline constexpr double kFrame = 0.01; // stages run at 100 frames per second
inline constexpr double kStep = 0.02;  // the default physics step
inline constexpr float kLowEdge = -30, kHighEdge = 30;

std::string fixtureDir();

// Instances of the watched templates as they appear, with the game time they were first seen
// at the end of a frame.
struct Appearance {
    std::string name;
    double at;
    mw::ObjectRef object;
};

class Yard {
public:
    explicit Yard(const std::string& scene = "WorldYard");

    void frames(int count);
    void runFor(double seconds);
    bool until(const std::function<bool()>& done, double seconds);
    double now() const { return world.time().time; }
    // Game seconds since the first frame, when the scene's behaviours started.
    double sinceStart() const { return now() - startTime_; }

    // Notes every new instance of these templates after each frame.
    void watch(std::vector<std::string> names) { watched_ = std::move(names); }
    const std::vector<Appearance>& appeared() const { return appeared_; }
    std::vector<Appearance> appeared(const std::string& name) const;
    // Live instances of a template that are not on their way out.
    int count(const std::string& name) const;

    // A vehicle of the road at this position: mass = the physics step, so it coasts at sped.
    game::Frg_CrCtrl& car(float sped, const mw::Vec3& at);
    struct River {
        float sped = 3;
        bool lft = false, rgt = false;
        bool turtle = false, croc = false, death = false;
        bool collectibles = false;
        mw::Vec3 at{0, -0.5f, 0};
    };
    // A river object 2 x 1 x 6 with a mesh of its own and one on a child; a crocodile also
    // gets a jaw at its high-z end with a trigger volume inside its top, a mouth point and the
    // bite's templates.
    game::RvrObj& river(const River& r);
    // The frog fixture's frog landed on the middle of this 1-unit-thick object, so that it has
    // taken the object as the one it stands on. It starts on the yard's thick pad, which
    // takes its start push: a log would let it through.
    game::FrogCtrl& frogOn(mw::SceneObject& ground);
    // The same in two steps: a frog started and standing still on the pad, then put down on
    // the middle of an object.
    game::FrogCtrl& parkedFrog();
    void putDown(game::FrogCtrl& frog, mw::SceneObject& ground);

    mw::FileContent frogContent;
    mw::FileContent content;
    mw::World world;

private:
    void note();
    double startTime_ = 0;
    std::vector<std::string> watched_;
    std::vector<Appearance> appeared_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, bool> seen_;
};

} // namespace worldtest
