// Turtles' dives and limbs, the crocodile's sway and the sinking islands.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "WorldKit.h"
#include "play/GameplayMang.h"
#include "world/CrocAnim.h"
#include "world/IslandSnk.h"
#include "world/MyTurtAnims.h"
#include "world/TurtleDis.h"

namespace worldtest {
namespace {

using game::GameplayMang;

// Brings an angle into -180 to 180, so that the 340 an Euler angle may report compares as -20.
float wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

// A leg's turn about its own y, signed, in degrees.
float turnAngle(const mw::SceneObject& o) {
    const mw::Quat q = o.localRotation();
    // For a turn of a about y alone, q.y is sin(a/2) and q.w is cos(a/2), so twice their
    // arctangent gives a back with its sign.
    return wrapped(glm::degrees(2 * std::atan2(q.y, q.w)));
}

TEST(TurtleDive, StepsDownSplashesHoldsAndComesBackToItsHeightIn39Seconds) {
    Yard yard;
    yard.watch({"Splash"});
    mw::SceneObject& turtle = yard.world.createObject("Turtle");
    turtle.setPosition({3, 1, 4});
    auto& dive = turtle.addComponent<game::TurtleDis>();
    dive.Prf_Splsh = {"Splash"};
    yard.frames(1);
    // Two seconds pass without a call to disStage1, which shows that the component does not dive
    // by itself.
    yard.runFor(2);
    EXPECT_EQ(turtle.position().y, 1) << "no dive unless something starts one";
    const double from = yard.now();
    dive.disStage1();
    // Heights just after each stage: 0, 0.4, 0.8, 1.2 (and the splash), 2.7, 3.1, 3.5, 3.9 s.
    const std::pair<double, float> heights[] = {{0.05, 0.5f}, {0.45, 0},    {0.85, -0.5f}, {1.25, -1.5f},
                                                {2.65, -1.5f}, {2.75, -0.5f}, {3.15, 0},     {3.55, 0.5f}, {3.95, 1}};
    for (const auto& [at, y] : heights) {
        // runFor takes a duration, so the time already spent since the dive began is taken off.
        // Each check then lands at its own time after the start, and frame rounding does not add
        // up from row to row.
        yard.runFor(at - (yard.now() - from));
        // The turtle goes down from 1 in steps of 0.5, 0.5, 0.5 and 1 to -1.5, stays there for 1.5
        // s and climbs back by the same steps in reverse.
        EXPECT_NEAR(turtle.position().y, y, 1e-4f) << at;
        EXPECT_EQ(turtle.position().x, 3);
        EXPECT_EQ(turtle.position().z, 4);
    }
    const auto splashes = yard.appeared("Splash");
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_NEAR(splashes[0].at - from, 1.2, kFrame + 1e-6);
    yard.runFor(3);
    EXPECT_EQ(turtle.position().y, 1) << "the dive is over";
}

TEST(TurtleDive, TheTurtleTemplatesClipEventStartsADive) {
    Yard yard;
    mw::SceneObject* turtle = yard.world.instantiate(mw::TemplateRef{"Turtle"}, {0, -0.5f, 0}, mw::Quat(1, 0, 0, 0));
    ASSERT_TRUE(turtle);
    // 1.9 s is just before the clip's event and the next 0.2 s pass it, so the turtle has made
    // only the first step of 0.5, from -0.5 to -1.
    yard.runFor(1.9);
    EXPECT_EQ(turtle->position().y, -0.5f);
    yard.runFor(0.2);
    EXPECT_NEAR(turtle->position().y, -1, 1e-4f) << "the clip's event at 2 s ran disStage1";
}

TEST(TurtleLimbs, SwingAndPaddleInDiagonalPairsFromZeroOneOrTwoSeconds) {
    std::set<int> starts;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Yard yard;
        // The seed is set before the component is added, so the start delay is drawn from it. A
        // fresh yard for each seed keeps the runs independent.
        yard.world.random().setSeed(seed);
        mw::SceneObject& turtle = yard.world.createObject("Turtle");
        auto& limbs = turtle.addComponent<game::MyTurtAnims>();
        mw::ObjectRef* parts[] = {&limbs.tail, &limbs.head, &limbs.FR_Leg, &limbs.FL_Leg, &limbs.RR_Leg, &limbs.RL_Leg};
        for (mw::ObjectRef* part : parts) *part = yard.world.createObject("Part", &turtle);
        yard.frames(1);
        const double from = yard.now();
        ASSERT_TRUE(yard.until([&] { return turnAngle(*limbs.FR_Leg) != 0; }, 3));
        // The movement shows up a little after the delay ends, and rounding removes those frames
        // to leave a whole 0, 1 or 2.
        const double delay = std::round(yard.now() - from);
        starts.insert(static_cast<int>(delay));
        EXPECT_LE(delay, 2);
        // The leg has already moved for about a frame when until returns, so one frame is taken
        // off to land 1.25 s into the swing.
        yard.runFor(1.25 - kFrame);
        EXPECT_NEAR(wrapped(limbs.tail->eulerAngles().y), -20, 0.3f);
        yard.runFor(0.25);
        EXPECT_NEAR(wrapped(limbs.head->eulerAngles().x), -15, 0.3f);
        // The legs are checked 1.5 s into the swing, at their furthest. Front right and rear left
        // turn one way while the other two turn the other way, and another 1.5 s brings them back
        // to 0.
        EXPECT_NEAR(turnAngle(*limbs.FR_Leg), 28.8f, 0.3f);
        EXPECT_NEAR(turnAngle(*limbs.RL_Leg), 28.8f, 0.3f);
        EXPECT_NEAR(turnAngle(*limbs.FL_Leg), -28.8f, 0.3f);
        EXPECT_NEAR(turnAngle(*limbs.RR_Leg), -28.8f, 0.3f);
        yard.runFor(1.5);
        EXPECT_NEAR(turnAngle(*limbs.FR_Leg), 0, 0.3f) << "and back";
    }
    // Eight seeds have to give at least two different delays, or the start would not be random at
    // all.
    EXPECT_GE(starts.size(), 2u);
}

TEST(CrocodileSway, TailAndLegsSlideToAndFroFromZeroOrOneSecond) {
    Yard yard;
    mw::SceneObject& croc = yard.world.createObject("Crocodile");
    auto& sway = croc.addComponent<game::CrocAnim>();
    sway.tal = yard.world.createObject("Tail", &croc);
    sway.lgs = {yard.world.createObject("Leg", &croc), yard.world.createObject("Leg", &croc)};
    yard.frames(1);
    const double from = yard.now();
    ASSERT_TRUE(yard.until([&] { return sway.tal->localPosition().x != 0; }, 2));
    // The longest delay is 1 s, and two frames are allowed for the start and for the first visible
    // movement.
    EXPECT_LE(yard.now() - from, 1 + 2 * kFrame);
    // The slide takes 1.5 s out and 1.5 s back. The tail goes 2 along x and the legs 0.5 in the
    // same time.
    yard.runFor(1.5 - kFrame);
    EXPECT_NEAR(sway.tal->localPosition().x, 2, 0.02f);
    for (const auto& leg : sway.lgs) EXPECT_NEAR(leg->localPosition().x, 0.5f, 0.01f);
    yard.runFor(1.5);
    EXPECT_NEAR(sway.tal->localPosition().x, 0, 0.02f);
}

TEST(IslandSinking, FirstAfterTwoSecondsOfActivePlayThenEveryTwentyToTwentyTwo) {
    Yard yard;
    mw::SceneObject& island = yard.world.createObject("Island");
    island.setPosition({0, -1, 5});
    island.setEulerAngles({0, 90, 0}); // its own z is world x
    auto& sink = island.addComponent<game::IslandSnk>();
    sink.mveZAmnt = 3;
    sink.mveTme = 1;
    // Ten seconds are far more than the 2 s wait, so a timer that ran outside active play would
    // have moved the island by now.
    yard.runFor(10);
    EXPECT_EQ(island.position(), mw::Vec3(0, -1, 5)) << "no sink while play is not active";
    GameplayMang::gameIsActv = true;
    const double from = yard.now();
    ASSERT_TRUE(yard.until([&] { return island.position().x != 0; }, 3));
    EXPECT_NEAR(yard.now() - from, 2 + 2 * kFrame, kFrame + 1e-6) << "strictly more than 2 s, moving a frame later";
    // mveTme is the time for one way, so after 1 s the island is the full 3 out along world x, and
    // the 1.1 s below cover the way back.
    yard.runFor(1);
    EXPECT_NEAR(island.position().x, 3, 0.05f);
    GameplayMang::gameIsActv = false; // a sink under way finishes
    yard.runFor(1.1);
    EXPECT_NEAR(island.position().x, 0, 1e-3f);
    EXPECT_NEAR(island.position().z, 5, 1e-3f);
    // After the sink the timer holds the next wait, a whole number of seconds from 20 to 22.
    EXPECT_GE(sink.nxtMveTmr, 20);
    EXPECT_LE(sink.nxtMveTmr, 22);
    EXPECT_EQ(sink.nxtMveTmr, std::round(sink.nxtMveTmr));
}

// An island with a body makes its way as a moving body, so a frog standing on it is carried out
// and back like a rider of a log, and the island ends where it began.
TEST(IslandSinking, AnIslandWithABodyCarriesTheFrogStandingOnItOutAndBack) {
    Yard yard;
    // The river object's own speed is 0, so any movement along z comes from the sink alone.
    game::RvrObj& island = yard.river({.sped = 0, .at = {0, -0.5f, -5}});
    mw::SceneObject& o = island.object();
    auto& sink = o.addComponent<game::IslandSnk>();
    sink.mveZAmnt = 10;
    sink.mveTme = 3;
    game::FrogCtrl& frog = yard.frogOn(o);
    mw::SceneObject& f = frog.object();
    // The frog's place relative to the island is measured before anything moves and serves as the
    // reference for the whole trip.
    const float onIt = f.position().z - o.position().z;
    GameplayMang::gameIsActv = true;
    ASSERT_TRUE(yard.until([&] { return o.position().z != -5; }, 3));
    // The island's z halfway out, all the way out, halfway back and home.
    const std::pair<double, float> way[] = {{1.5, 0}, {1.5, 5}, {1.5, 0}, {1.6, -5}};
    // The times are waits added one after another, 6.1 s in all against 3 s each way, so the last
    // check falls just after the return. Moving 10 from -5 ends at 5, and halfway is 0.
    for (const auto& [seconds, z] : way) {
        yard.runFor(seconds);
        EXPECT_NEAR(o.position().z, z, 0.1f);
        EXPECT_NEAR(f.position().z - o.position().z, onIt, 0.5f) << "the frog keeps its place on the island";
        EXPECT_NEAR(f.position().y, o.position().y + 0.9f, 0.05f) << "still on top";
    }
    // The tolerance is much tighter than along the way, because an island that missed its start a
    // little would drift further with each sink.
    EXPECT_NEAR(o.position().z, -5, 1e-3f) << "exactly home";
    EXPECT_NEAR(o.position().x, 0, 1e-4f);
    EXPECT_NEAR(o.position().y, -0.5f, 1e-4f);
}

} // namespace
} // namespace worldtest
