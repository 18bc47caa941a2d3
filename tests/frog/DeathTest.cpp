// The frog's deaths, each started by its tag on a trigger volume or a solid body, and the
// rule that a frog dies once: a dying frog neither hops again nor starts a second death.
#include <gtest/gtest.h>

#include <cmath>

#include "FrogKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "play/GameplayMang.h"

namespace frogtest {
namespace {

using game::CtrlBttns;
using game::GameplayMang;

enum class Collider { Removed, Disabled, Kept };

struct Spawned {
    const char* name;
    mw::Vec3 offset; // from where the frog stood
};

// One row of the table. The sounds are compared as a whole list in the order they were made, so an
// extra or swapped sound fails the row; an empty spawned list leaves that loop nothing to look up.
struct DeathCase {
    const char* name;
    const char* tag;
    bool trigger;
    Collider collider;
    std::vector<std::string> sounds;
    std::vector<Spawned> spawned;
    bool removedAtOnce; // else after a second
};

class Deaths : public ::testing::TestWithParam<DeathCase> {};

// Sets off the death by volume or by solid body, then checks flag, sounds and leftovers in the
// frame where the death is seen. Rows that remove the frog at once end there, before ctrl(), which
// throws when no frog is left.
TEST_P(Deaths, FollowTheirSequence) {
    const DeathCase& c = GetParam();
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    const mw::Vec3 at = frog.object().position();
    // A solid just touching the frog's front, so that it hardly pushes it.
    if (c.trigger)
        yard.volumeAtFrog(c.tag);
    else
        yard.box(c.tag, at + mw::Vec3{-0.9f, 0, 0}, {1.1f, 1.1f, 1.1f}, false);
    // untilDying also returns true when the frog has already gone, so this holds for the rows that
    // remove it at once.
    ASSERT_TRUE(yard.untilDying());
    const double died = yard.now();

    EXPECT_TRUE(GameplayMang::hsDied);
    EXPECT_EQ(yard.sounds(), c.sounds);
    for (const Spawned& s : c.spawned) {
        SCOPED_TRACE(s.name);
        // Has to be fatal: newest() gives null when nothing matches, and its result is
        // dereferenced next.
        ASSERT_EQ(yard.count(s.name), 1);
        expectNear(yard.newest(s.name)->position(), at + s.offset, 0.06f);
    }
    if (c.removedAtOnce) {
        EXPECT_FALSE(yard.frog());
        return;
    }
    ASSERT_TRUE(yard.frog());
    game::FrogCtrl& dying = yard.ctrl();
    EXPECT_FALSE(dying.cnJmp);
    EXPECT_TRUE(dying.isDying());
    mw::BoxCollider* collider = dying.object().getComponent<mw::BoxCollider>();
    EXPECT_EQ(collider == nullptr, c.collider == Collider::Removed);
    if (collider) {
        EXPECT_EQ(collider->enabled(), c.collider == Collider::Kept);
    }
    // Brackets the removal: the frog is still there on the frame at 0.99 s and gone two frames
    // later, at 1.01 s. The 1e-9 keeps rounding from costing the wait an extra frame.
    yard.until([&] { return yard.now() - died >= 0.99 - 1e-9; });
    EXPECT_TRUE(yard.frog());
    yard.runFor(0.02);
    EXPECT_FALSE(yard.frog());
}

const std::vector<std::string> kCarSounds{"Snd_CarHit", "Snd_Scream"};
const std::vector<std::string> kFenceSounds{"Snd_Scream", "Snd_FenceHit"};
const std::vector<std::string> kRockSounds{"Snd_Scream", "Snd_RockHit"};
const std::vector<Spawned> kLeftBehind{{"Frog_Flat", {0, 0, 0}}, {"DeathHead", {0, 2, 0}}};

// Car, fence and rock come as a volume and as a solid body, with the same outcome expected of
// both. The row's name becomes the end of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    FrogDeaths, Deaths,
    ::testing::Values(
        DeathCase{"CarVolume", "Car", true, Collider::Removed, kCarSounds, {}, false},
        DeathCase{"CarBody", "Car", false, Collider::Removed, kCarSounds, {}, false},
        DeathCase{"FenceVolume", "FenceDeath", true, Collider::Removed, kFenceSounds, kLeftBehind, true},
        DeathCase{"FenceBody", "FenceDeath", false, Collider::Removed, kFenceSounds, kLeftBehind, true},
        DeathCase{"RockVolume", "HitRck", true, Collider::Removed, kRockSounds, kLeftBehind, true},
        DeathCase{"RockBody", "HitRck", false, Collider::Removed, kRockSounds, kLeftBehind, true},
        DeathCase{"Water", "RvrDeath", true, Collider::Removed, {"Snd_Scream", "Snd_Splash"},
                  {{"Frog_Flat", {0, 0, 0}}, {"DeathHead", {0, 2, 0}}, {"Fx_Splash", {1, -1, 0}}}, true},
        DeathCase{"LeftScreenEdge", "LH_ScrnColl", true, Collider::Kept, {"Snd_Scream"}, {}, false},
        DeathCase{"RightScreenEdge", "RH_ScrnColl", true, Collider::Kept, {"Snd_Scream"}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one car death along its clock through references taken while the frog was alive: the
// push in the next physics step, spin and fade up to 0.8 s with the head's release on the way,
// then the removal of frog and head.
TEST(CarDeath, SpinsPushesUpFadesAndReleasesTheFrogsOwnHead) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    mw::SceneObject& body = *frog.mainBdy;
    mw::MeshRenderer& look = *body.getComponent<mw::MeshRenderer>();
    mw::SceneObject& ownHead = *frog.deathHead;
    yard.volumeAtFrog("Car");
    ASSERT_TRUE(yard.untilDying());
    const double died = yard.now();
    EXPECT_EQ(yard.count("DeathHead"), 0) << "no head template: the frog's own head comes out";
    expectNear(yard.body().velocity(), {0, 0, 0});
    yard.untilStep();
    // The push is a force of kJumpY * 2 = 20 on a mass of 2, so 10 up against 52 of gravity: (10 -
    // 52) * 0.02 = -0.84. Gravity alone would give -1.04.
    expectNear(yard.body().velocity(), {0, (kJumpY * 2 / kFrogMass + kHopGravity) * static_cast<float>(kStep), 0});

    float turned = 0, last = 0; // the body's yaw at rest; it has spun a few frames since
    bool released = false;
    while (yard.now() - died < 0.8 - 1e-9) {
        yard.frames(1);
        const float yaw = body.eulerAngles().y;
        // The yaw wraps at 360, so each change is taken the short way round before it is added:
        // from 359 to 3 counts as 4, not -356. That works while a frame turns the body by less
        // than 180 degrees.
        turned += std::remainder(yaw - last, 360.0f);
        last = yaw;
        if (yard.now() - died < 0.25 - 1e-9) {
            EXPECT_FALSE(ownHead.activeSelf());
        }
        if (!released && ownHead.activeSelf()) {
            released = true;
            EXPECT_FALSE(ownHead.parent()) << "left behind where the frog died";
        }
        // Frames are 0.01 s apart, so this window lets through only the one at 0.41 s; a test for
        // equality could miss it through rounding.
        if (std::fabs(yard.now() - died - 0.41) < 1e-6) {
            EXPECT_NEAR(look.colour.a, 0.5f, 0.02f);
        }
    }
    EXPECT_TRUE(released);
    EXPECT_NEAR(angleGap(ownHead.eulerAngles().y, 180), 0, 0.1) << "turned to the camera by its own start";
    EXPECT_NEAR(turned, 1.5f * 360, 1);
    yard.runFor(0.05);
    EXPECT_NEAR(look.colour.a, 0, 1e-4);
    // From here a handle follows the head, since it turns false when the object goes. The two
    // looks fall at 2.15 s and 2.45 s after the death, so a life of 2 s fits a release between
    // 0.25 s and 0.45 s.
    const mw::ObjectRef head = ownHead;
    yard.runFor(1.3);
    EXPECT_FALSE(yard.frog());
    EXPECT_TRUE(head) << "the head outlives the frog";
    yard.runFor(0.3);
    EXPECT_FALSE(head) << "gone 2 s after its release";
}

// A head on its own, without a frog. The checks fall at 0.01 s for the turn, 0.40 s for half
// faded, 1.00 s for clear and risen by 1, 1.95 s for still there and 2.05 s for gone.
TEST(DeathHead, RisesTurnedToTheCameraFadesAndGoes) {
    Yard yard;
    const mw::Vec3 at{70, 1, 3};
    const mw::ObjectRef head = yard.world.instantiate(mw::TemplateRef{"DeathHead"}, at, mw::Quat(1, 0, 0, 0));
    ASSERT_TRUE(head);
    mw::MeshRenderer& face = *head->find("Face")->getComponent<mw::MeshRenderer>();
    yard.frames(1);
    EXPECT_NEAR(angleGap(head->eulerAngles().y, 180), 0, 0.1);
    yard.runFor(0.39);
    EXPECT_NEAR(face.colour.a, 0.5f, 0.02f);
    yard.runFor(0.6);
    EXPECT_NEAR(face.colour.a, 0, 1e-4);
    EXPECT_NEAR(head->position().y, at.y + 1, 0.02f);
    yard.runFor(0.95);
    ASSERT_TRUE(head);
    yard.runFor(0.1);
    EXPECT_FALSE(head);
}

// One way off the side. The sign in away sets the z offsets and picks the tag, the log marker and
// the copy's name; fallSeconds times the copy, not the frog.
struct EdgeCase {
    const char* name;
    bool trigger;  // an edge volume, else a landing beyond a log's end
    float away;    // -1 left, +1 right
    double fallSeconds;
};

class EdgeFalls : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeFalls, DropTheFrogOutOfSightWhileItsCopyFallsAside) {
    const EdgeCase& c = GetParam();
    Yard yard;
    if (c.trigger) {
        yard.settledFrog();
        yard.volumeAtFrog(c.away < 0 ? "LH_Edge" : "RH_Edge");
    } else {
        yard.retireStartRow();
        // For the left case this gives z = 0.5 and for the right -0.5, so a frog landing at z = 0
        // is past that end either way. riverLog reads the number during the call, so a local is
        // enough.
        const float beyond = 0.5f * c.away * -1; // the marker on the far side of the frog's z
        yard.riverLog(c.away < 0 ? &beyond : nullptr, c.away > 0 ? &beyond : nullptr);
        yard.spawnFrog({kRiverX, 9, 0});
    }
    ASSERT_TRUE(yard.untilDying());
    const double died = yard.now();
    game::FrogCtrl& frog = yard.ctrl();
    const mw::Vec3 stood = frog.object().position() + mw::Vec3{0, 8, 0}; // lowered 8 in the contact

    const char* copyName = c.away < 0 ? "Frog_FallLeft" : "Frog_FallRight";
    ASSERT_EQ(yard.count(copyName), 1);
    ASSERT_EQ(yard.count("Fx_Splash"), 1);
    ASSERT_EQ(yard.count("DeathHead"), 1);
    mw::SceneObject& copy = *yard.newest(copyName);
    const mw::SceneObject& splash = *yard.newest("Fx_Splash");
    expectNear(splash.position(), stood + mw::Vec3{2, -4, c.away * 3});
    EXPECT_NEAR(angleGap(splash.eulerAngles().y, -90), 0, 0.1);
    expectNear(yard.newest("DeathHead")->position(), stood + mw::Vec3{0, -4, 0}, 0.01f);
    const std::vector<std::string> screamOnly{"Snd_Scream"}, withSplash{"Snd_Scream", "Snd_Splash"};
    EXPECT_EQ(yard.sounds(), c.trigger ? withSplash : screamOnly);
    const mw::BoxCollider* collider = frog.object().getComponent<mw::BoxCollider>();
    ASSERT_TRUE(collider) << "an edge fall keeps the collider";
    // The edge volumes switch the collider off, while a landing beyond a log's end leaves it on;
    // the test of second deaths below starts from such a landing.
    EXPECT_EQ(collider->enabled(), !c.trigger);

    yard.until([&] { return yard.now() - died >= c.fallSeconds * 0.5 - 1e-9; });
    expectNear(copy.position(), stood + mw::Vec3{0, -4, c.away * 3}, 0.01f);
    yard.until([&] { return yard.now() - died >= 0.99 - 1e-9; });
    EXPECT_TRUE(yard.frog());
    yard.runFor(0.02);
    EXPECT_FALSE(yard.frog()) << "removed after 1 s, whatever the fall's length";
    // In the 0.8 s falls this holds already and no frame runs, so the copy must have stayed at its
    // end. In the 1.2 s falls the copy is still on its way down when the frog goes.
    yard.until([&] { return yard.now() - died >= c.fallSeconds; });
    expectNear(copy.position(), stood + mw::Vec3{0, -8, c.away * 6}, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FrogDeaths, EdgeFalls,
                         ::testing::Values(EdgeCase{"LeftVolume", true, -1, 0.8}, EdgeCase{"RightVolume", true, 1, 0.8},
                                           EdgeCase{"BeyondTheLeftEnd", false, -1, 1.2},
                                           EdgeCase{"BeyondTheRightEnd", false, 1, 1.2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The death strikes a little after 0.1 s into a hop, so the hop's re-arm falls due while the frog
// is dying, and the frog's last second still reaches past the final look at 0.9 s.
TEST(DyingFrog, IsNotReArmedByThePendingReArmOfItsLastHop) {
    // The deaths that leave the frog in play for a second.
    for (const char* tag : {"Car", "RH_ScrnColl", "LH_Edge"}) {
        SCOPED_TRACE(tag);
        Yard yard;
        yard.settledFrog();
        CtrlBttns::Frwd = true;
        yard.frames(1);
        const double hopStart = yard.now();
        yard.runFor(0.1);
        yard.volumeAtFrog(tag);
        ASSERT_TRUE(yard.untilDying());
        ASSERT_EQ(GameplayMang::curScre, 1);
        // The stage manager has taken the life, and the player presses on after the launch.
        yard.until([&] { return yard.now() - hopStart >= 0.3 - 1e-9; });
        GameplayMang::hsDied = false;
        // Pressed only now because a launch clears the latch: a press made before 0.201 s could
        // vanish with it and hide whether a new hop had taken it.
        CtrlBttns::Frwd = true;
        yard.until([&] { return yard.now() - hopStart >= 0.9 - 1e-9; }); // the re-arm was due at 0.6
        ASSERT_TRUE(yard.frog());
        EXPECT_FALSE(yard.ctrl().cnJmp);
        EXPECT_EQ(GameplayMang::curScre, 1) << "no hop, no point";
        EXPECT_EQ(yard.count("Snd_Hop"), 1) << "one hop sound: the first hop's";
        EXPECT_TRUE(CtrlBttns::Frwd) << "the press waits for the next frog";
    }
}

// Crosses two first deaths with seven second ones, each pair in a fresh yard, whose constructor
// resets the game's statics. The flag is lowered by hand after the first death, so that a second
// one would raise it again where the test can see it.
TEST(DyingFrog, ThatKeepsItsColliderStartsNoSecondDeath) {
    struct First {
        const char* name;
        bool offALog; // else a screen edge
    };
    const char* fatal[] = {"Car", "RvrDeath", "FenceDeath", "HitRck", "LH_Edge", "RH_Edge", "LH_ScrnColl"};
    for (const First first : {First{"screen edge", false}, First{"landing off a log", true}}) {
        for (const char* second : fatal) {
            SCOPED_TRACE(std::string(first.name) + " then " + second);
            Yard yard;
            if (first.offALog) {
                yard.retireStartRow();
                const float left = 0.5f;
                yard.riverLog(&left, nullptr);
                yard.spawnFrog({kRiverX, 9, 0});
            } else {
                yard.settledFrog();
                yard.volumeAtFrog("RH_ScrnColl");
            }
            ASSERT_TRUE(yard.untilDying());
            const double died = yard.now();
            GameplayMang::hsDied = false; // handled by the stage manager
            // Without a live collider the second volume would touch nothing, and the checks below
            // would pass without testing the rule.
            ASSERT_TRUE(yard.frog()->getComponent<mw::BoxCollider>()->enabled());
            const std::size_t objectsBefore = yard.world.objectCount();
            yard.volumeAtFrog(second);
            yard.runFor(0.1);
            EXPECT_FALSE(GameplayMang::hsDied) << "no second life lost";
            EXPECT_EQ(yard.count("Snd_Scream"), 1);
            EXPECT_EQ(yard.world.objectCount(), objectsBefore + 1) << "only the volume is new";
            yard.until([&] { return yard.now() - died >= 0.99 - 1e-9; });
            EXPECT_TRUE(yard.frog()) << "still removed on the first death's schedule";
            yard.runFor(0.02);
            EXPECT_FALSE(yard.frog());
        }
    }
}

TEST(DyingFrog, FillsNoGoalAndCollectsNothing) {
    struct Volume {
        const char* tag;
        const bool* raised; // the play-state flag it would raise
    };
    const Volume volumes[] = {{"Goal1", &GameplayMang::hsRechedGoal}, {"GftBox", &GameplayMang::updatScre},
                              {"LfeStar", &GameplayMang::addExLfeCnt}, {"TmeBns", &GameplayMang::addTme},
                              {"PerfJmpColl", &GameplayMang::updatScre}};
    // With sameStep both volumes are in place before a frame runs, so the same physics step meets
    // them; otherwise the frog is already dying when the second is placed.
    for (bool sameStep : {true, false}) {
        for (const Volume& v : volumes) {
            SCOPED_TRACE(std::string(v.tag) + (sameStep ? " in the step of the death" : " a step later"));
            Yard yard;
            yard.settledFrog();
            yard.volumeAtFrog("RH_ScrnColl"); // a death that leaves the frog solid for a second
            if (!sameStep) {
                ASSERT_TRUE(yard.untilDying());
                GameplayMang::hsDied = false;
            }
            const int score = GameplayMang::curScre;
            const float clock = GameplayMang::curTme;
            mw::SceneObject& volume = yard.volumeAtFrog(v.tag);
            yard.runFor(0.1);
            // With sameStep this is the only proof that the death took place, as untilDying was
            // not called.
            ASSERT_TRUE(yard.ctrl().isDying());
            EXPECT_FALSE(*v.raised);
            EXPECT_EQ(GameplayMang::curScre, score);
            EXPECT_EQ(GameplayMang::curTme, clock);
            EXPECT_FALSE(GameplayMang::gol1_Complet);
            EXPECT_TRUE(volume.activeInHierarchy() && !volume.destroying()) << "left where it is";
        }
    }
}

} // namespace
} // namespace frogtest
