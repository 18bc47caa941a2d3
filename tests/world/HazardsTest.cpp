// Boulders, aeroplanes, windmills, the turning bridge and the snake. All of them run whether or
// not play is active: the yard never makes it active.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "WorldKit.h"
#include "platform/anim/Animator.h"
#include "world/BolderMang.h"
#include "world/PlaneMgr.h"
#include "world/PlaneSpwn.h"
#include "world/RotatingBridge.h"
#include "world/SnakSFX.h"
#include "world/SnkAnim.h"

namespace worldtest {
namespace {

// Gaps between consecutive appearances of a template, in seconds.
std::vector<double> gaps(const std::vector<Appearance>& made, double from) {
    // Each appearance becomes the start of the next gap, so only the first entry counts from the
    // caller's time: from 0, appearances at 3, 10 and 18 give 3, 7 and 8.
    std::vector<double> out;
    for (const auto& m : made) {
        out.push_back(m.at - from);
        from = m.at;
    }
    return out;
}

TEST(Boulders, ComeEverySpnIntvlPlusOrMinusThreeSecondsEachPushedOnceAlongZ) {
    Yard yard;
    yard.watch({"Boulder"});
    mw::SceneObject& spawner = yard.world.createObject("Spawner");
    spawner.setPosition({5, 1, -20});
    auto& boulders = spawner.addComponent<game::BolderMang>();
    boulders.Prf_Bolder = {"Boulder"};
    boulders.fce = 0.2f;
    boulders.SpnIntvl = 5;
    // One frame lets the component start, so that nxtBolTme already holds its first draw when the
    // loop reads it.
    yard.frames(1);
    const double from = yard.now();
    std::set<long> distinct;
    for (int i = 0; i < 30; ++i) {
        // Read before the wait, since this is the interval the coming boulder is measured against;
        // with SpnIntvl 5 and three either way it lies between 2 and 8.
        const float interval = boulders.nxtBolTme;
        EXPECT_GE(interval, 2);
        EXPECT_LE(interval, 8);
        // Counted in milliseconds: whole-second draws from 2 to 8 could give 7 different values at
        // most, far below the 25 asked for after the loop.
        distinct.insert(std::lround(interval * 1000));
        // The count before the wait is also the index of the boulder to come, so before - 1 is the
        // previous one. On the first pass there is none, and the time after the start frame stands
        // in for it.
        const std::size_t before = yard.appeared().size();
        // The limit of 9 s lies past the longest interval of 8, so running out of time means that
        // no boulder came.
        ASSERT_TRUE(yard.until([&] { return yard.appeared().size() > before; }, 9));
        const double since = i == 0 ? from : yard.appeared()[before - 1].at;
        // As soon as the timer reaches the interval: within a frame after it.
        EXPECT_GE(yard.now() - since, interval - kFrame - 1e-4);
        EXPECT_LE(yard.now() - since, interval + kFrame + 1e-4);
        EXPECT_EQ(boulders.thsBol, yard.appeared().back().object);
    }
    EXPECT_GT(distinct.size(), 25u) << "real-valued intervals";
    mw::SceneObject& last = *boulders.thsBol;
    // The frames let the push take effect. It must read 0.004 within 0.00001, so a boulder pushed
    // a second time, at 0.008, would fail.
    yard.frames(4);
    // The boulder's mass is 1: it gained 0.2 * 0.02 and rolls on at that.
    EXPECT_NEAR(boulders.rigBdy->velocity().z, 0.2f * 0.02f, 1e-5f);
    EXPECT_NEAR(last.position().x, 5, 1e-4f);
}

TEST(Planes, FirstAfterThreeOrFourSecondsThenEverySevenToNineEachGoneAtTenAtMostTwoAlive) {
    for (const bool lft : {false, true}) {
        SCOPED_TRACE(lft ? "leftward" : "rightward");
        Yard yard;
        yard.watch({"Plane"});
        mw::SceneObject& spawner = yard.world.createObject("Spawner");
        spawner.setPosition({0, 6, 0});
        auto& planes = spawner.addComponent<game::PlaneSpwn>();
        planes.Prf_Plane = {"Plane"};
        planes.lft = lft;
        yard.frames(1);
        const double from = yard.now();
        int most = 0;
        // 6000 frames are 60 s. Even the slowest draws, 4 s and then 9 s apart, bring seven planes
        // by second 58, so the six asked for below do not hang on luck.
        for (int i = 0; i < 6000; ++i) {
            yard.frames(1);
            // Counted after every frame, because two planes overlap for a few seconds only and a
            // look at the end could miss the peak.
            most = std::max(most, yard.count("Plane"));
        }
        const auto made = yard.appeared("Plane");
        ASSERT_GE(made.size(), 6u);
        // The first gap runs from the spawner's start and has its own range of 3 to 4 s; the later
        // ones run from plane to plane, 7 to 9 s.
        const std::vector<double> between = gaps(made, from);
        for (std::size_t i = 0; i < between.size(); ++i) {
            const double whole = std::round(between[i]);
            EXPECT_NEAR(between[i], whole, kFrame + 1e-4);
            EXPECT_GE(whole, i == 0 ? 3 : 7);
            EXPECT_LE(whole, i == 0 ? 4 : 9);
        }
        // Follows from the two times: with gaps of at least 7 s a third plane comes 14 s or more
        // after the first, which went at 10 s.
        EXPECT_LE(most, 2);
        for (std::size_t i = 0; i + 1 < made.size(); ++i) EXPECT_FALSE(made[i].object) << "gone 10 s after it came";
        mw::SceneObject& plane = *made.back().object;
        const mw::Quat facing = lft ? mw::quatFromEuler({0, -180, 0}) : mw::Quat(1, 0, 0, 0);
        // Its roll has turned it a little about its own z since; its heading is the spawner's.
        EXPECT_GT(std::abs(glm::dot(plane.forward(), facing * mw::Vec3(0, 0, 1))), 0.999f);
        EXPECT_EQ(plane.getComponent<mw::RigidBody>()->velocity().z > 0, !lft);
        // The speed is 0.16 units a second whichever way the plane goes; its sign was checked just
        // above.
        EXPECT_NEAR(std::abs(plane.getComponent<mw::RigidBody>()->velocity().z), 800 * 0.02f / 100, 1e-3f);
    }
}

TEST(Planes, RollAFixedStepPerFrameTurningBackEveryFiveSecondsWindmillsNeverRock) {
    Yard yard;
    // Made from the template, so its roll runs with the settings the template gives it, while the
    // windmill below gets its component and its flag by hand.
    mw::SceneObject* plane = yard.world.instantiate(mw::TemplateRef{"Plane"}, {0, 6, 0}, mw::Quat(1, 0, 0, 0));
    mw::SceneObject& windmill = yard.world.createObject("Windmill");
    auto& mill = windmill.addComponent<game::PlaneMgr>();
    mill.iswindm = true;
    mill.Propel = yard.world.createObject("Rotor", &windmill);
    yard.frames(1);
    // The lambda runs at once, so this is the angle after 101 ticks: the start frame and the 100
    // here, 5.05 degrees in all.
    const float rollAfter = [&] {
        yard.frames(100);
        return plane->eulerAngles().z;
    }();
    EXPECT_NEAR(rollAfter, 101 * 0.05f, 0.01f) << "0.05 degrees a frame tick";
    yard.runFor(4); // past 5 s it rolls back
    yard.runFor(1);
    // Rolling on for the 5 s would add 25 degrees. Turning back at 5 s leaves about 4 s up and 1 s
    // down, some 15 degrees, which is under the limit of 19.5.
    EXPECT_LT(plane->eulerAngles().z, rollAfter + 3.9f * 100 * 0.05f);
    // Compared exactly: with iswindm set, the object's own rotation must not be touched at all,
    // and only Propel turns.
    EXPECT_EQ(windmill.rotation(), mw::Quat(1, 0, 0, 0));
    // The rotor turns once a second from the frame after it starts: six whole turns so far.
    yard.runFor(0.25);
    // The whole turns drop out and the last quarter of a second adds a quarter turn, so the x axis
    // should point along y, at 90 degrees.
    const mw::Vec3 blade = mill.Propel->localRotation() * mw::Vec3(1, 0, 0);
    EXPECT_NEAR(glm::degrees(std::atan2(blade.y, blade.x)), 90, 0.5f);
}

TEST(Bridge, TheBeamTurnsOnSteadilyByItsStepEveryCycle) {
    Yard yard;
    mw::SceneObject& bridge = yard.world.createObject("Bridge");
    auto& turning = bridge.addComponent<game::RotatingBridge>();
    turning.CenterBoom = yard.world.createObject("Beam", &bridge);
    turning.rotTme = 2;
    turning.rotAmnt = 0.125f; // 45 degrees a cycle
    yard.frames(1);
    yard.runFor(5); // two and a half cycles: 112.5 degrees
    // Following the up vector gives the angle about x directly, also past 90 degrees. The half
    // cycle must count as half: a beam that jumped once a cycle would stand at 90 or 135, not
    // 112.5.
    const mw::Vec3 up = turning.CenterBoom->localRotation() * mw::Vec3(0, 1, 0);
    EXPECT_NEAR(glm::degrees(std::atan2(up.z, up.y)), 112.5f, 0.3f);
}

TEST(Snake, HissesAfterMoreThanOneTwoOrThreeSecondsThenMoreThanSevenToNineAndWakesItsAnimation) {
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Yard yard;
        yard.world.random().setSeed(seed);
        yard.watch({"Snd_Hiss"});
        mw::SceneObject& snake = yard.world.createObject("Snake");
        auto& hiss = snake.addComponent<game::SnakSFX>();
        hiss.SFX_Snak = {"Snd_Hiss"};
        auto& animator = snake.addComponent<mw::Animator>();
        animator.length = 1;
        // Switched off by hand first, so that finding it enabled later proves that SnkAnim woke
        // it.
        animator.setEnabled(false);
        snake.addComponent<game::SnkAnim>().anim = &animator;
        yard.frames(1);
        const double from = yard.now();
        // Kept from the first frame on, before any hiss; the set over the eight seeds shows that
        // the first interval varies.
        const float first = hiss.Intvl;
        // Stops just short of 2 s, the earliest time the animation may wake; the next run ends at
        // 3.1 s, just past the latest.
        yard.runFor(1.9);
        EXPECT_FALSE(animator.enabled());
        yard.runFor(1.2);
        EXPECT_TRUE(animator.enabled()) << "at 2 or 3 s";
        // Now about 43 s in: the slowest draws, 3 s and then 9 s apart, still give hisses near 3,
        // 12, 21, 30 and 39 s, enough for the four gaps required.
        yard.runFor(40);
        const std::vector<double> between = gaps(yard.appeared("Snd_Hiss"), from);
        ASSERT_GE(between.size(), 4u);
        firsts.insert(static_cast<int>(first));
        for (std::size_t i = 0; i < between.size(); ++i) {
            // Strictly past the interval, by the timer's float sum: on its frame or the next.
            const double whole = std::round(between[i] - kFrame / 2);
            // The lower bound allows no early hiss, while the upper one allows a single late
            // frame.
            EXPECT_GE(between[i], whole - 1e-6);
            EXPECT_LE(between[i], whole + kFrame + 1e-6);
            EXPECT_GE(whole, i == 0 ? 1 : 7);
            EXPECT_LE(whole, i == 0 ? 3 : 9);
        }
    }
    EXPECT_GE(firsts.size(), 2u);
}

} // namespace
} // namespace worldtest
