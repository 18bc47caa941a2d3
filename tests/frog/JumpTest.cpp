// The hop cycle on the fixture frog (allwJmpTme 0.55, jmpFce_x -12, jmpFce_y 10, mass 2) with
// real Bullet bodies stepping at 0.02 s: the jump start, the launches, the refused hop back,
// presses that come together, the high jump, the parachute frog and the end of a hop on the
// next row.
#include <gtest/gtest.h>

#include <cmath>

#include "FrogKit.h"
#include "platform/physics/Physics.h"
#include "play/GameplayMang.h"

namespace frogtest {
namespace {

using game::CtrlBttns;
using game::GameplayMang;

// The velocity after one physics step from rest under a continuous force: dv = F * step / m,
// plus the step's gravity.
mw::Vec3 afterOneStep(const mw::Vec3& force) {
    // A left push of {0, 1300, -1200} gives 13 - 1.04 = 11.96 upwards and -12 along z.
    return force * static_cast<float>(kStep) / kFrogMass + mw::Vec3{0, kHopGravity * static_cast<float>(kStep), 0};
}

// Gravity and the frog's yaw are first set to values a hop must not keep, so that the checks can
// tell that the jump start itself put them right. Everything up to the hop sound is read after a
// single frame, before the launch.
TEST(HopStart, DisarmsTheFrogSetsHopGravityScoresAForwardPointAndPuffsDust) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    yard.world.subsystem<mw::Physics>().setGravity({0, -150, 0});
    frog.object().setEulerAngles({0, 30, 0}); // as a turning platform leaves it
    const mw::Vec3 at = frog.object().position();
    yard.buttons().Frwd_Prssed();
    yard.frames(1);
    // Read after the frame, because straightening the frog moves its head, and the dust is placed
    // from the head's new position.
    const mw::Vec3 headAt = frog.head->position(); // the frog upright again

    EXPECT_FALSE(frog.cnJmp);
    EXPECT_FALSE(frog.curCollObj);
    expectNear(yard.gravity(), {0, kHopGravity, 0});
    EXPECT_NEAR(angleGap(frog.object().eulerAngles().y, 0), 0, 1e-3);
    EXPECT_EQ(GameplayMang::curScre, 1);
    EXPECT_TRUE(GameplayMang::updatScre);
    EXPECT_FLOAT_EQ(GameplayMang::curScreAdd, 1.0f);
    EXPECT_EQ(frog.jmpXcnt, 1);
    EXPECT_TRUE(CtrlBttns::Frwd) << "the launch clears the latch, not the jump start";
    ASSERT_TRUE(yard.newest("Fx_HopDust"));
    expectNear(yard.newest("Fx_HopDust")->position(), headAt + mw::Vec3{-1, 0, 0});
    ASSERT_TRUE(frog.thsTxt);
    EXPECT_EQ(frog.thsTxt->name(), "Pop_One");
    EXPECT_EQ(yard.count("Snd_Hop"), 1);

    // It rises 10 in 1.25 s; half a second in (it removes itself after 0.8 s) it is 4 up.
    yard.runFor(0.5);
    ASSERT_TRUE(yard.newest("Pop_One"));
    expectNear(yard.newest("Pop_One")->position(), at + mw::Vec3{0, 4, 0}, 0.1f);
}

// Counts from the frame that started the hop: at 0.20 s the frog still stands, at 0.21 s it is
// launched, at 0.49 s there is no thud and at 0.50 s there is one. The re-arm comes last, after
// kCycle.
TEST(HopStart, LaunchesAfterTheWindUpAndThudsHalfASecondAfterItStarts) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    yard.buttons().Frwd_Prssed();
    yard.frames(1);
    const double started = yard.now();
    yard.runFor(0.2); // the launch is due at 0.201
    EXPECT_TRUE(CtrlBttns::Frwd);
    expectNear(yard.body().velocity(), {0, 0, 0}, 0.05f);
    yard.frames(1);
    EXPECT_FALSE(CtrlBttns::Frwd);
    expectNear(yard.body().velocity(), {kJumpX, kJumpY, 0});

    yard.runFor(0.28);
    EXPECT_EQ(yard.count("Snd_Land"), 0);
    yard.frames(1);
    EXPECT_EQ(yard.count("Snd_Land"), 1);
    EXPECT_FALSE(frog.cnJmp);
    ASSERT_TRUE(yard.until([&] { return frog.cnJmp; }));
    expectFirstFrameFrom(started, kCycle, yard.now());
}

// The flag points at a static latch, which the test raises only after building its Yard, since the
// constructor resets the statics. What expected means depends on setsVelocity.
struct LaunchCase {
    const char* name;
    bool highJump;
    bool* flag;
    bool forwardFirst;  // a hop forward first, so that the hop back is allowed
    bool setsVelocity;  // forward and backward launches set it; sideways ones push
    mw::Vec3 expected;  // the velocity set, or the force pushed
};

class Launches : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launches, SetTheVelocityAlongTheLaneOrPushSideways) {
    const LaunchCase& c = GetParam();
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    // A hop back is refused while jmpXcnt is 0, so these rows hop forward first. The 1.5 s cover
    // the whole cycle, and the frog is armed again when the real press comes.
    if (c.forwardFirst) {
        CtrlBttns::Frwd = true;
        yard.runFor(1.5);
    }
    GameplayMang::highJmpFrg = c.highJump;
    *c.flag = true;
    yard.frames(1);
    // The latch falls in the frame of the launch, so the velocity read next is the launch's own.
    // For a sideways hop it is still zero there, because a force needs a physics step to act.
    ASSERT_TRUE(yard.until([&] { return !*c.flag; }));
    ASSERT_FALSE(frog.cnJmp);
    if (c.setsVelocity) {
        expectNear(yard.body().velocity(), c.expected);
    } else {
        expectNear(yard.body().velocity(), {0, 0, 0});
        yard.untilStep();
        expectNear(yard.body().velocity(), afterOneStep(c.expected));
    }
}

// The high jump multiplies only the upward speed of a forward hop, 10 * 2.75 = 27.5; backward and
// left hops expect the same numbers with it as without. Left and right share the lift of 1300 and
// differ in the sign of the 1200 along z.
INSTANTIATE_TEST_SUITE_P(
    FrogHops, Launches,
    ::testing::Values(LaunchCase{"Forward", false, &CtrlBttns::Frwd, false, true, {kJumpX, kJumpY, 0}},
                      LaunchCase{"ForwardHigh", true, &CtrlBttns::Frwd, false, true, {kJumpX, kJumpY * 2.75f, 0}},
                      LaunchCase{"Backward", false, &CtrlBttns::Bkwrd, true, true, {-kJumpX, kJumpY, 0}},
                      LaunchCase{"BackwardHigh", true, &CtrlBttns::Bkwrd, true, true, {-kJumpX, kJumpY, 0}},
                      LaunchCase{"Left", false, &CtrlBttns::Lft, false, false, {0, kJumpY * 130, kJumpX * 100}},
                      LaunchCase{"LeftHigh", true, &CtrlBttns::Lft, false, false, {0, kJumpY * 130, kJumpX * 100}},
                      LaunchCase{"Right", false, &CtrlBttns::Rgt, false, false, {0, kJumpY * 130, -kJumpX * 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SidewaysHop, DropsStraightDownAfterAShortFlightAndStaysOnItsRow) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    const mw::Vec3 at = frog.object().position();
    CtrlBttns::Lft = true;
    yard.frames(1);
    ASSERT_TRUE(yard.until([] { return !CtrlBttns::Lft; }));
    const double launched = yard.now();
    // An exact match is possible because the drop sets the velocity outright; the next physics
    // step adds gravity, so the value has to be caught in the very frame it is set.
    ASSERT_TRUE(yard.until([&] { return yard.body().velocity() == mw::Vec3{0, -20, 0}; }));
    expectFirstFrameFrom(launched, 0.15, yard.now());
    yard.runFor(1.0);
    const mw::Vec3 landed = frog.object().position();
    EXPECT_LT(landed.z, at.z - 1) << "left is toward -z";
    EXPECT_FLOAT_EQ(landed.x, at.x);
    EXPECT_EQ(frog.curPosColl, mw::ObjectRef(yard.at("Rows/Row0"))) << "still the row it started on";
}

// A refusal is a hop without a launch: the head turns and the frog stays disarmed for the cycle,
// but it neither moves, counts nor thuds. The two cases differ only in whether a start row is
// there, which decides if the legs swing.
TEST(RefusedHopBack, TurnsTheHeadAndTakesAFullCycleWithoutMoving) {
    struct Case {
        const char* name;
        bool laterFrog;   // the start row already taken: no start row to keep the legs still
        bool legsSwing;
    };
    for (const Case c : {Case{"first frog on its start row", false, false}, Case{"a later frog", true, true}}) {
        SCOPED_TRACE(c.name);
        Yard yard;
        if (c.laterFrog) yard.retireStartRow();
        game::FrogCtrl& frog = yard.settledFrog();
        const mw::Vec3 at = frog.object().position();
        const float legAt = frog.legRotPnt_R->localEulerAngles().z;
        yard.buttons().Bkwrd_Prssed();
        yard.frames(1);
        EXPECT_FALSE(CtrlBttns::Bkwrd) << "a refusal clears the latch at once";
        EXPECT_EQ(yard.count("Snd_RefusedHop"), 1);
        EXPECT_EQ(yard.count("Snd_Hop"), 0);
        EXPECT_FALSE(frog.cnJmp);
        yard.runFor(kCycle * 0.5);
        EXPECT_NEAR(angleGap(frog.head->localEulerAngles().y, 0), 125, 0.5);
        EXPECT_EQ(angleGap(frog.legRotPnt_R->localEulerAngles().z, legAt) > 1, c.legsSwing);
        // Brings the clock to 0.58 s after the refusal, two frames short of the re-arm at about
        // 0.6 s, so an early re-arm would be caught here.
        yard.runFor(kCycle * 0.5 - 2 * kFrame);
        EXPECT_FALSE(frog.cnJmp);
        yard.runFor(1.0);
        EXPECT_TRUE(frog.cnJmp);
        expectNear(frog.object().position(), at, 1e-3f);
        EXPECT_EQ(frog.jmpXcnt, 0);
        EXPECT_EQ(yard.count("Snd_Land"), 0);
        EXPECT_NEAR(angleGap(frog.head->localEulerAngles().y, 0), 0, 0.5);
    }
}

// The count goes 1, 0 and then stays at 0, as the third press is refused. Each press gets a
// second, longer than a cycle, so none meets a frog that is still disarmed.
TEST(RefusedHopBack, OnceAsManyHopsBackAsForward) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    for (bool* flag : {&CtrlBttns::Frwd, &CtrlBttns::Bkwrd, &CtrlBttns::Bkwrd}) {
        *flag = true;
        yard.runFor(1.0);
    }
    EXPECT_EQ(frog.jmpXcnt, 0);
    EXPECT_EQ(yard.count("Snd_Hop"), 2);
    EXPECT_EQ(yard.count("Snd_RefusedHop"), 1);
    EXPECT_NEAR(frog.object().position().x, kStartRowX, 0.5);
}

// The forward press is taken first: its +1 lifts jmpXcnt off 0, which is what lets the hop back
// through. Both hops then launch, and since each sets the velocity rather than adding to it, the
// later one, backwards, decides where the frog lands.
TEST(PressesInOneFrame, ForwardAndBackwardScoreOnceAndTheFrogGoesBack) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    CtrlBttns::Frwd = CtrlBttns::Bkwrd = true;
    yard.frames(1);
    EXPECT_EQ(frog.jmpXcnt, 0) << "+1 for the hop forward, then -1 for the hop back, which is not refused";
    EXPECT_EQ(GameplayMang::curScre, 1);
    EXPECT_EQ(yard.count("Snd_RefusedHop"), 0);
    yard.runFor(1.0);
    EXPECT_EQ(yard.count("Snd_Hop"), 2);
    EXPECT_EQ(yard.count("Snd_Land"), 2);
    EXPECT_FALSE(CtrlBttns::Frwd || CtrlBttns::Bkwrd);
    EXPECT_EQ(frog.curPosColl, mw::ObjectRef(yard.at("Rows/RowBehind")));
    EXPECT_NEAR(frog.object().position().x, kRowBehindX, 0.5);
}

// Sideways launches push, so two of them add up: the 1200 each way cancels and the lift doubles to
// 2600, which makes 26 - 1.04 = 24.96 upwards after one step.
TEST(PressesInOneFrame, LeftAndRightCancelSidewaysAndAddUpwards) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    const mw::Vec3 at = frog.object().position();
    CtrlBttns::Lft = CtrlBttns::Rgt = true;
    yard.frames(1);
    ASSERT_TRUE(yard.until([] { return !CtrlBttns::Lft && !CtrlBttns::Rgt; }));
    yard.untilStep();
    expectNear(yard.body().velocity(), afterOneStep({0, 2 * kJumpY * 130, 0}));
    yard.runFor(1.0);
    EXPECT_NEAR(frog.object().position().z, at.z, 1e-3);
    EXPECT_NEAR(frog.object().position().x, at.x, 1e-3);
    EXPECT_EQ(yard.count("Snd_Hop"), 2);
}

// The right launch is scheduled last and sets the turn to 0: the head turns to +125.
TEST(PressesInOneFrame, LeftAndRightTurnTheHeadTheWayOfTheLastOne) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    CtrlBttns::Lft = CtrlBttns::Rgt = true;
    yard.frames(1);
    yard.runFor(kCycle * 0.5);
    EXPECT_NEAR(angleGap(frog.head->localEulerAngles().y, 125), 0, 0.5);
}

// Waits for the frame in which curPosColl changes and checks that the hop's velocity has given way
// to a plain drop there, slower for the parachute frog. Even the high jump must end on the next
// row, at x = 80 - 4 = 76.
TEST(EndOfHop, AHopStopsOnTheFirstNewRowAndDropsThere) {
    struct Case {
        const char* name;
        bool isPara;
        bool highJump;
        float drop;
    };
    for (const Case c : {Case{"frog", false, false, -20}, Case{"high jump", false, true, -20},
                         Case{"parachute frog", true, false, -12.5f}}) {
        SCOPED_TRACE(c.name);
        Yard yard;
        game::FrogCtrl& frog = yard.spawnFrog();
        // Set between the spawn and the first frame, since the frog starts in that frame;
        // settledFrog() would already have run it.
        frog.isPara = c.isPara;
        yard.runFor(1.0);
        GameplayMang::highJmpFrg = c.highJump;
        const mw::ObjectRef startRow = frog.curPosColl;
        ASSERT_EQ(startRow, mw::ObjectRef(yard.at("Rows/Row0")));
        CtrlBttns::Frwd = true;
        ASSERT_TRUE(yard.until([&] { return frog.curPosColl != startRow; }));
        EXPECT_EQ(frog.curPosColl, mw::ObjectRef(yard.at("Rows/Row1")));
        expectNear(yard.body().velocity(), {0, c.drop, 0});
        yard.runFor(1.0);
        EXPECT_NEAR(frog.object().position().x, kStartRowX - kRowSpacing, 0.5);
        EXPECT_NEAR(frog.object().position().y, 0.4, 0.01) << "on the road";

        // Back into the row it just left: a different volume from the last, so it stops there.
        CtrlBttns::Bkwrd = true;
        yard.runFor(1.0);
        EXPECT_EQ(frog.curPosColl, startRow);
        EXPECT_NEAR(frog.object().position().x, kStartRowX, 0.5);
    }
}

// The cycle is stretched to 0.6 * 1.5 = 0.9 s. The two parachute objects take turns, one active
// while the other is not: swapped by the launch and back again by the time the frog is re-armed.
TEST(ParachuteFrog, FloatsForOneAndAHalfCyclesUnderItsOpenParachute) {
    Yard yard;
    game::FrogCtrl& frog = yard.spawnFrog();
    frog.isPara = true;
    yard.runFor(1.0);
    EXPECT_FALSE(frog.Para_Jmp->activeSelf());
    EXPECT_TRUE(frog.Para_Rest->activeSelf());

    CtrlBttns::Frwd = true;
    yard.frames(1);
    const double started = yard.now();
    ASSERT_TRUE(yard.until([] { return !CtrlBttns::Frwd; }));
    EXPECT_TRUE(frog.Para_Jmp->activeSelf());
    EXPECT_FALSE(frog.Para_Rest->activeSelf());
    ASSERT_TRUE(yard.until([&] { return frog.cnJmp; }));
    expectFirstFrameFrom(started, kCycle * 1.5, yard.now());
    EXPECT_FALSE(frog.Para_Jmp->activeSelf());
    EXPECT_TRUE(frog.Para_Rest->activeSelf());

    // Sideways the parachute stays folded.
    CtrlBttns::Lft = true;
    yard.frames(1);
    ASSERT_TRUE(yard.until([] { return !CtrlBttns::Lft; }));
    EXPECT_FALSE(frog.Para_Jmp->activeSelf());
}

// One body part in one kind of hop: the angle it should reach on one axis and the angle it should
// come back to, both in degrees of its local rotation.
struct PoseCase {
    const char* part; // the child of the frog
    bool* press;
    int axis;         // 0 x, 1 y, 2 z
    float pose;
    float rest;
};

class BodyPoses : public ::testing::TestWithParam<PoseCase> {};

// Samples the part twice, 0.30 s after the jump start for the pose and 0.25 s later for the rest,
// both before the re-arm. The other two axes are compared with their angles before the press, so a
// turn that spills over onto them fails.
TEST_P(BodyPoses, TurnToThePoseInHalfACycleAndBackToRestOverTheNextTwoFifths) {
    const PoseCase& c = GetParam();
    Yard yard;
    yard.retireStartRow(); // so the legs swing for a hop back too
    game::FrogCtrl& frog = yard.settledFrog();
    mw::SceneObject& part = *frog.object().find(c.part);
    const mw::Vec3 before = part.localEulerAngles();
    *c.press = true;
    yard.frames(1);
    yard.runFor(kCycle * 0.5);
    const mw::Vec3 posed = part.localEulerAngles();
    EXPECT_NEAR(angleGap(posed[c.axis], c.pose), 0, 0.5);
    for (int other = 0; other < 3; ++other) {
        if (other == c.axis) continue;
        EXPECT_NEAR(angleGap(posed[other], before[other]), 0, 0.5) << "axis " << other;
    }
    // The return starts a millisecond after the pose, so it ends between two frames.
    yard.runFor(kCycle / 2.5 + kFrame);
    EXPECT_NEAR(angleGap(part.localEulerAngles()[c.axis], c.rest), 0, 0.5);
}

// Going forward both legs swing by the same 50; sideways they go opposite ways, and left and right
// mirror each other, the arms tipping about x instead of z.
INSTANTIATE_TEST_SUITE_P(
    FrogHops, BodyPoses,
    ::testing::Values(PoseCase{"Arms", &CtrlBttns::Frwd, 2, 0, -63}, PoseCase{"LegL", &CtrlBttns::Frwd, 2, 50, 0},
                      PoseCase{"LegR", &CtrlBttns::Frwd, 2, 50, 0}, PoseCase{"LegL", &CtrlBttns::Bkwrd, 2, -30, 0},
                      PoseCase{"LegR", &CtrlBttns::Bkwrd, 2, -50, 0}, PoseCase{"Arms", &CtrlBttns::Lft, 0, -25, 0},
                      PoseCase{"LegL", &CtrlBttns::Lft, 2, 30, 0}, PoseCase{"LegR", &CtrlBttns::Lft, 2, -50, 0},
                      PoseCase{"Arms", &CtrlBttns::Rgt, 0, 25, 0}, PoseCase{"LegL", &CtrlBttns::Rgt, 2, -30, 0},
                      PoseCase{"LegR", &CtrlBttns::Rgt, 2, 50, 0}),
    [](const auto& info) {
        // The row carries no name, so the direction is told from which latch it points to, with
        // Right for what is left over. Joined with the part it gives a unique name such as
        // ForwardArms.
        const bool* p = info.param.press;
        const char* way = p == &CtrlBttns::Frwd ? "Forward" : p == &CtrlBttns::Bkwrd ? "Backward" : p == &CtrlBttns::Lft ? "Left" : "Right";
        return std::string(way) + info.param.part;
    });

} // namespace
} // namespace frogtest
