// Road traffic: vehicles that coast and wrap between the screen edges, the horns, and the
// road's pick-up re-roll.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "WorldKit.h"
#include "play/GameplayMang.h"
#include "world/CarHornMngr.h"
#include "world/RoadStr.h"

namespace worldtest {
namespace {

using game::GameplayMang;

// One row of the edge table. The name becomes the suffix of the generated test's name, so it must
// be unique and made of letters, digits or underscores.
struct EdgeCase {
    const char* name;
    float sped;
    float z;
    float after; // z once the first frame has run: the vehicle has not moved yet
};

class VehicleEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// One frame is enough to decide a wrap, and because nothing has moved by then, the positions can
// be compared exactly. x and y are checked too, since a wrap may change z alone.
TEST_P(VehicleEdgeTest, WrapsOnlyOncePastTheEdgeItDrivesToward) {
    const EdgeCase& c = GetParam();
    Yard yard;
    game::Frg_CrCtrl& car = yard.car(c.sped, {10, 0.5f, c.z});
    yard.frames(1);
    EXPECT_EQ(car.object().position().z, c.after);
    EXPECT_EQ(car.object().position().x, 10);
    EXPECT_EQ(car.object().position().y, 0.5f);
}

// The rows pin a strict comparison that depends on direction. With sped -4, z = -30 stays and z =
// -30.01 jumps to 30, while the same low side leaves a vehicle with sped 4 or 0 where it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleEdgeTest,
    ::testing::Values(EdgeCase{"LeftboundExactlyOnTheLowEdgeStays", -4, kLowEdge, kLowEdge},
                      EdgeCase{"LeftboundJustPastTheLowEdgeWraps", -4, kLowEdge - 0.01f, kHighEdge},
                      EdgeCase{"RightboundExactlyOnTheHighEdgeStays", 4, kHighEdge, kHighEdge},
                      EdgeCase{"RightboundJustPastTheHighEdgeWraps", 4, kHighEdge + 0.01f, kLowEdge},
                      EdgeCase{"RightboundPastTheLowEdgeDrivesOn", 4, kLowEdge - 5, kLowEdge - 5},
                      EdgeCase{"LeftboundPastTheHighEdgeDrivesOn", -4, kHighEdge + 5, kHighEdge + 5},
                      EdgeCase{"ParkedPastAnEdgeStays", 0, kLowEdge - 5, kLowEdge - 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Vehicle, CoastsAtItsPushedSpeedAndKeepsItAcrossTheWrapReappearingExactlyAtTheFarEdge) {
    for (const float sped : {6.0f, -9.0f}) {
        SCOPED_TRACE(sped);
        Yard yard;
        game::Frg_CrCtrl& car = yard.car(sped, {10, 0.5f, 0});
        yard.runFor(1);
        // speed = sped * step / mass, and the fixture's mass is the step.
        EXPECT_NEAR(car.rigBdy->velocity().z, sped, 1e-3f);
        // A vehicle reappears at the edge opposite the one it leaves: with sped 6 it passes 30 and
        // comes back at -30.
        const float farEdge = sped > 0 ? kLowEdge : kHighEdge;
        bool wrapped = false;
        // The 1000 frames are ten seconds. After the first second the faster car has about 21
        // units left and the slower one 24, which takes it four seconds, so the limit is reached
        // only if no wrap happens.
        for (int i = 0; i < 1000 && !wrapped; ++i) {
            const float before = car.object().position().z;
            yard.frames(1);
            // Ordinary travel is a fraction of a unit per frame and a wrap is about 60 units, so
            // 20 separates the two clearly.
            wrapped = std::abs(car.object().position().z - before) > 20;
        }
        ASSERT_TRUE(wrapped);
        // The comparison is exact because the overshoot past the edge must not be carried over to
        // the other side.
        EXPECT_EQ(car.object().position().z, farEdge);
        yard.runFor(0.5);
        EXPECT_NEAR(car.rigBdy->velocity().z, sped, 1e-3f);
        // Half a second on, sped 6 should give z near -27 and sped -9 near 25.5, which shows that
        // the wrap did not stop the body.
        EXPECT_NEAR(car.object().position().z, farEdge + sped * 0.5f, 0.15f);
    }
}

// A wheel's own y axis after it has turned: -x turns carry it from +y toward -z.
mw::Vec3 wheelUp(const game::Frg_CrCtrl& car) { return car.wheel_FR->localRotation() * mw::Vec3(0, 1, 0); }

// Speed 5 gives 5 / 5 = one turn a second. Both signs must give the same rotation, so the turn
// depends on the size of the speed and not on its direction.
TEST(Vehicle, WheelsOfBothDirectionsTurnAtAFifthOfTheSpeedBackwardAboutX) {
    for (const float sped : {5.0f, -5.0f}) {
        SCOPED_TRACE(sped);
        Yard yard;
        game::Frg_CrCtrl& car = yard.car(sped, {10, 0.5f, 0});
        yard.frames(1);    // the car starts and sets its wheels turning
        yard.runFor(0.25); // a quarter turn at one turn a second
        const mw::Vec3 up = wheelUp(car);
        EXPECT_NEAR(up.y, 0, 0.02f);
        EXPECT_NEAR(up.z, -1, 0.02f);
        EXPECT_EQ(car.wheel_RR->localRotation(), car.wheel_FR->localRotation());
    }
    // A parked car must leave its wheels exactly unrotated, so this comparison has no tolerance.
    Yard yard;
    game::Frg_CrCtrl& parked = yard.car(0, {10, 0.5f, 0});
    yard.runFor(1);
    EXPECT_EQ(wheelUp(parked), mw::Vec3(0, 1, 0));
}

// Adds a horn manager whose two sounds have different template names, so a test can tell from the
// watch list which horn was heard. Call it before the first frame, so that both templates are set
// when the component starts.
game::CarHornMngr& horns(Yard& yard) {
    auto& h = yard.world.createObject("Horns").addComponent<game::CarHornMngr>();
    h.SFX_horn0 = {"Snd_Horn0"};
    h.SFX_horn1 = {"Snd_Horn1"};
    yard.watch({"Snd_Horn0", "Snd_Horn1"});
    return h;
}

// Each seed gets a new Yard, whose constructor puts the statics back, so play is inactive again at
// the start of every round. The honks are timed by the manager's timer returning to zero.
TEST(Horns, OnlyInActivePlayFirstAfterTwoToFiveSecondsThenTenToFourteen) {
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Yard yard;
        yard.world.random().setSeed(seed);
        game::CarHornMngr& h = horns(yard);
        yard.runFor(20); // not active: nothing, and the timer stands
        EXPECT_TRUE(yard.appeared().empty());
        EXPECT_EQ(h.tmr, 0);
        GameplayMang::gameIsActv = true;
        const double activeFrom = yard.now();
        std::vector<double> honks;
        while (yard.now() - activeFrom < 60) {
            // Read the interval before waiting: the one in force changes with each honk, and
            // afterwards it would be the next one.
            const float interval = h.nxtHrnTmr;
            const double from = yard.now();
            // The timer is already zero when the wait begins, so the time condition is needed to
            // keep the wait from ending at once. The 20 second limit exceeds the longest interval,
            // 14.
            if (!yard.until([&] { return h.tmr == 0 && yard.now() > from; }, 20)) break;
            honks.push_back(yard.now() - from);
            // Strictly greater: the frame after the interval is reached, whole seconds.
            EXPECT_EQ(interval, std::round(interval));
            EXPECT_GE(yard.now() - from, interval - 1e-6);
            EXPECT_LE(yard.now() - from, interval + kFrame + 1e-6);
            if (honks.size() == 1) {
                EXPECT_GE(interval, 2);
                EXPECT_LE(interval, 5);
                firsts.insert(static_cast<int>(interval));
            } else {
                EXPECT_GE(interval, 10);
                EXPECT_LE(interval, 14);
            }
        }
        // Even the slowest draws fit four honks into the minute: 5 + 14 + 14 + 14 = 47 seconds.
        EXPECT_GE(honks.size(), 4u);
    }
    EXPECT_GE(firsts.size(), 3u) << "the first interval is drawn";
}

// With an interval of 4, play is active for 3 seconds, inactive for 30, then active for 0.99,
// which makes 3.99 counted seconds and no horn. Another 0.03 passes the interval. Had the pause
// counted, the horn would sound as soon as play resumed.
TEST(Horns, TheTimerStandsStillWhilePlayIsInactive) {
    Yard yard;
    game::CarHornMngr& h = horns(yard);
    yard.frames(1);
    const float interval = h.nxtHrnTmr;
    GameplayMang::gameIsActv = true;
    yard.runFor(interval - 1);
    GameplayMang::gameIsActv = false;
    yard.runFor(30);
    EXPECT_TRUE(yard.appeared().empty());
    GameplayMang::gameIsActv = true;
    yard.runFor(0.99);
    EXPECT_TRUE(yard.appeared().empty());
    yard.runFor(0.03);
    EXPECT_FALSE(yard.appeared().empty());
}

// PlyHorn is called directly, so neither the timer nor active play is involved. The pattern number
// holds two choices: odd or even picks the horn, and 2 or more means twice. Pattern 3 is therefore
// Snd_Horn1 two times.
TEST(Horns, PatternsAreOneHornOrTheSameHornTwice035SecondsApart) {
    Yard yard;
    game::CarHornMngr& h = horns(yard);
    yard.frames(1);
    std::set<int> patterns;
    for (int i = 0; i < 40; ++i) {
        const std::size_t before = yard.appeared().size();
        const double from = yard.now();
        h.PlyHorn();
        // Half a second outlasts the 0.35 second gap, so a second horn falls into its own round
        // and not into the next one's count.
        yard.runFor(0.5);
        const std::vector<Appearance> made(yard.appeared().begin() + static_cast<long>(before), yard.appeared().end());
        const int pattern = h.rndHrnTypeSlec;
        patterns.insert(pattern);
        const char* horn = pattern % 2 == 0 ? "Snd_Horn0" : "Snd_Horn1";
        ASSERT_EQ(made.size(), pattern >= 2 ? 2u : 1u) << pattern;
        for (const auto& m : made) EXPECT_EQ(m.name, horn);
        EXPECT_NEAR(made[0].at - from, kFrame, 1e-6) << "the next frame";
        if (made.size() == 2) {
            EXPECT_NEAR(made[1].at - made[0].at, 0.35, kFrame + 1e-6);
        }
    }
    EXPECT_EQ(patterns.size(), 4u);
}

// Builds a road whose pick-ups start at z = 0.5. That is not a whole number, so a shown pick-up
// found at a whole z must have been placed by a roll. The tests expect x and y to survive it.
game::RoadStr& road(Yard& yard, int pickUps) {
    mw::World::BuildScope scope(yard.world);
    auto& r = yard.world.createObject("Road").addComponent<game::RoadStr>();
    for (int i = 0; i < pickUps; ++i) {
        mw::SceneObject& p = yard.world.createObject("PickUp", &r.object());
        p.setPosition({10.5f, 1.25f, 0.5f});
        r.roadStrLst.emplace_back(p);
    }
    return r;
}

// A snapshot of all pick-ups in list order. Equality compares visibility and z, so a roll that
// only moves a pick-up also counts as a change.
struct Shown {
    std::vector<bool> active;
    std::vector<float> z;
    bool operator==(const Shown&) const = default;
};

// Each entry is dereferenced without a check, so use it only while all the pick-ups still exist.
Shown shown(const game::RoadStr& r) {
    Shown s;
    for (const auto& p : r.roadStrLst) {
        s.active.push_back(p->activeSelf());
        s.z.push_back(p->position().z);
    }
    return s;
}

// 70 pick-ups rolled 100 times give 7000 rolls, so about 1000 are shown, and the tolerance allows
// roughly 70 either way. Spread over the 44 whole places from -22 to 21, that is over 20 hits a
// place, enough to expect every one of them.
TEST(RoadPickUps, OneInSevenIsShownAtAWholeLanePlaceFromMinus22To21) {
    Yard yard;
    game::RoadStr& r = road(yard, 70);
    yard.frames(1);
    int shownCount = 0, rolls = 0;
    std::set<float> places;
    for (int round = 0; round < 100; ++round) {
        r.Setup();
        for (const auto& p : r.roadStrLst) {
            ++rolls;
            if (!p->activeSelf()) continue;
            ++shownCount;
            const mw::Vec3 at = p->position();
            EXPECT_EQ(at.x, 10.5f);
            EXPECT_EQ(at.y, 1.25f);
            EXPECT_EQ(at.z, std::round(at.z));
            places.insert(at.z);
        }
    }
    EXPECT_NEAR(static_cast<double>(shownCount) / rolls, 1.0 / 7, 0.01);
    EXPECT_EQ(*places.begin(), -22);
    EXPECT_EQ(*places.rbegin(), 21);
    EXPECT_EQ(places.size(), 44u);
}

TEST(RoadPickUps, EntriesThatAreGoneArePassedOver) {
    Yard yard;
    game::RoadStr& r = road(yard, 3);
    r.roadStrLst[1]->destroy();
    // The frame lets the destruction finish, so the list holds an empty reference when Setup runs.
    yard.frames(1);
    EXPECT_FALSE(r.roadStrLst[1]);
    int shownCount = 0;
    for (int i = 0; i < 50; ++i) {
        r.Setup();
        shownCount += r.roadStrLst[0]->activeSelf() + r.roadStrLst[2]->activeSelf();
    }
    EXPECT_GT(shownCount, 0) << "the others still roll";
    game::RoadStr& empty = road(yard, 0);
    yard.frames(1);
    // The 5 is a marker: a roll would be expected to overwrite it, so finding it unchanged shows
    // that the empty list drew nothing.
    empty.rndTnOn = 5;
    empty.Setup();
    EXPECT_EQ(empty.rndTnOn, 5) << "nothing to roll";
}

TEST(RoadPickUps, AStaleRequestIsDroppedAtStartAndANewOneReRollsOneSecondLater) {
    Yard yard;
    // Set after the Yard is built, because its constructor resets the statics and would clear the
    // request.
    game::RoadStr::restStrs = true; // left over from an earlier stage
    game::RoadStr& r = road(yard, 40);
    yard.frames(1);
    EXPECT_FALSE(game::RoadStr::restStrs);
    const Shown atStart = shown(r);
    // Two seconds is longer than the one second delay, so a stale request that had been accepted
    // would show up here.
    yard.runFor(2);
    EXPECT_EQ(shown(r), atStart);

    game::RoadStr::restStrs = true;
    game::RoadStr::restStrs = true; // two requests before the tick are one
    yard.frames(1);
    EXPECT_FALSE(game::RoadStr::restStrs);
    // 1 + 98 frames after the request nothing may have changed; two more frames reach 1.01 seconds
    // and the new roll. With 40 pick-ups, a second roll equal to the first is very unlikely.
    yard.runFor(0.98);
    EXPECT_EQ(shown(r), atStart);
    yard.runFor(0.02);
    EXPECT_NE(shown(r), atStart);
}

// The stage manager asks for a re-roll after a goal that leaves goals to fill, never after the
// last one.
TEST(RoadPickUps, OnlyAGoalThatLeavesGoalsOpenAsksForAReRoll) {
    // The stage has four goals. Counts of 0 and 2 become 1 and 3, which leave goals open and set
    // the flag; 3 becomes 4 and must not.
    for (const int filledBefore : {0, 2, 3}) {
        SCOPED_TRACE(filledBefore);
        Yard yard("FrogStage"); // four goals; it has no road of its own to consume the flag
        yard.runFor(8);
        GameplayMang::curGoalCnt = filledBefore;
        GameplayMang::hsRechedGoal = true;
        yard.frames(1);
        EXPECT_EQ(game::RoadStr::restStrs, filledBefore + 1 < 4);
    }
}

} // namespace
} // namespace worldtest
