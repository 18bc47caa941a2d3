#pragma once
// What the frog tests share: a fixture scene loaded into a fresh world with every
// process-wide static of the game back at its launch value, the frog template spawned above
// the start row, and volumes and bodies placed around the frog.
//
// FrogYard has rows of road and no stage manager, so the flags the frog raises stay up for
// the test to read; FrogStage is a whole stage (manager, camera, buttons) for what needs them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frog/CtrlBttns.h"
#include "frog/FrogCtrl.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

namespace frogtest {

inline void expectNear(const mw::Vec3& got, const mw::Vec3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

inline constexpr double kFrame = 0.01; // stages run at 100 frames per second
inline constexpr double kStep = 0.02;  // the fixtures' physics step
inline constexpr float kFrogMass = 2;
// The yard frog's allwJmpTme (fixtures/content/templates/YardFrog.json), as the float field holds it: a hair above 0.6, so its
// re-arm comes on the frame after the one at 0.6 s.
inline constexpr double kCycle = 0.6f;
inline constexpr float kJumpX = -12;   // ... its jmpFce_x
inline constexpr float kJumpY = 10;    // ... its jmpFce_y
inline constexpr float kHopGravity = -52;
// The start row and the rows ahead of it, 4 apart; a spawn point above the start row.
inline constexpr float kStartRowX = 80;
inline constexpr float kRowSpacing = 4;
inline constexpr float kRowBehindX = 84;
inline const mw::Vec3 kAboveStartRow{kStartRowX, 9, 0};
// Past the end of the road (x < 56) there is nothing to stand on but what a test puts there.
inline constexpr float kRiverX = 50;

// Notes when the frog first touched the object it sits on, trigger or solid.
class ContactClock final : public mw::Behaviour {
public:
    double heardAt = -1;
    bool heard() const { return heardAt >= 0; }
    void onTriggerEnter(mw::Collider& other) override;
    void onCollisionEnter(const mw::Collision& collision) override;

private:
    void note(const mw::SceneObject& other);
};

std::string fixtureDir();

class Yard {
public:
    explicit Yard(const std::string& scene = "FrogYard");

    void frames(int count);
    void runFor(double seconds);
    // Frames until the next physics step has run.
    void untilStep();
    // Frames until `done` holds, at most `seconds` of them; whether it came to hold.
    bool until(const std::function<bool()>& done, double seconds = 3);
    double now() const { return world.time().time; }

    // The frog template at a position, live at once (it starts at the next frame).
    game::FrogCtrl& spawnFrog(const mw::Vec3& at = kAboveStartRow);
    // Spawned and given a second to drop onto its row and come to rest.
    game::FrogCtrl& settledFrog(const mw::Vec3& at = kAboveStartRow);
    // The start row taken by an earlier frog: the next frog finds none.
    void retireStartRow();

    mw::SceneObject* frog() const { return world.findWithTag("Player"); }
    game::FrogCtrl& ctrl() const;
    mw::RigidBody& body() const;
    game::CtrlBttns& buttons();

    // A box: a trigger volume, or a solid (static unless given a kinematic body).
    mw::SceneObject& box(const std::string& tag, const mw::Vec3& position, const mw::Vec3& size, bool trigger = true,
                         bool kinematic = false);
    // A volume around the frog where it stands, reported at the next physics step.
    mw::SceneObject& volumeAtFrog(const std::string& tag, bool trigger = true);
    // Frames until the frog has started to die (at most two seconds).
    bool untilDying();
    // A log tagged RvrObj over the river with a row volume above it, its end markers at the
    // given z when given; `withBehaviour` false leaves the tag without its behaviour. A frog
    // spawned above it at kRiverX drops onto it.
    mw::SceneObject& riverLog(const float* leftEnd, const float* rightEnd, bool withBehaviour = true);
    ContactClock& clockOn(mw::SceneObject& object) { return object.addComponent<ContactClock>(); }

    // Live objects of this name that are not on their way out; template instances are named
    // after their template.
    int count(const std::string& name) const;
    mw::SceneObject* newest(const std::string& name) const;
    // The sound objects (named "Snd_..."), in the order they were made.
    std::vector<std::string> sounds() const;
    mw::SceneObject& at(const std::string& path) const;
    mw::Vec3 gravity();

    mw::FileContent content;
    mw::World world;
};

// A whole stage: times are measured from its start, the first frame.
class Stage : public Yard {
public:
    Stage() : Yard("FrogStage"), startTime_(now()) {}
    double sinceStart() const { return now() - startTime_; }
    void runTo(double secondsSinceStart);

private:
    double startTime_;
};

// Something due `due` seconds after `from` runs on the first frame at or after it.
void expectFirstFrameFrom(double from, double due, double at);
// Angles compared the short way round, in degrees.
float angleGap(float a, float b);

} // namespace frogtest
