// River objects: the drift by move-position, the wraps and what follows them (the collectible
// roll, the blink), the frog carried on a drifting log.
#include <gtest/gtest.h>

#include <cmath>

#include "WorldKit.h"
#include "frog/FrogCtrl.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace worldtest {
namespace {

using River = Yard::River;

TEST(RiverDrift, MovesSpedUnitsPerSecondOfGameTimeTowardItsSide) {
    for (const bool toLow : {false, true}) {
        Yard yard;
        game::RvrObj& log = yard.river({.sped = 2.5f, .lft = toLow, .rgt = !toLow});
        yard.frames(1);
        const float from = log.object().position().z;
        // At 2.5 units a second this makes 5 units. The tolerance of 0.051 just covers 0.02 s of
        // drift, which is 0.05.
        yard.runFor(2);
        EXPECT_NEAR(log.object().position().z - from, toLow ? -5 : 5, 0.051f);
        // Frames go on running at a time scale of 0, so a drift that counted frames instead of
        // game time would show up here.
        yard.world.time().timeScale = 0;
        const float paused = log.object().position().z;
        yard.runFor(1);
        EXPECT_EQ(log.object().position().z, paused) << "no drift while game time stands";
    }
}

struct EdgeCase {
    const char* name;
    bool lft;
    float z;
    // The z expected after one frame: the same as the start where the object stays, the opposite
    // edge where it wraps.
    float after;
};

class RiverEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(RiverEdgeTest, WrapsAtOrPastTheLowEdgeButOnlyStrictlyPastTheHighOne) {
    const EdgeCase& c = GetParam();
    Yard yard;
    game::RvrObj& log = yard.river({.lft = c.lft, .rgt = !c.lft, .at = {0, -0.5f, c.z}});
    yard.frames(1); // the first frame checks the wrap before any drift
    // Exact equality holds because a wrap puts the object on the edge itself and does not carry
    // over how far it had gone past.
    EXPECT_EQ(log.object().position().z, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, RiverEdgeTest,
                         ::testing::Values(EdgeCase{"ExactlyOnTheLowEdgeWraps", true, kLowEdge, kHighEdge},
                                           EdgeCase{"JustBeforeTheLowEdgeStays", true, kLowEdge + 0.01f, kLowEdge + 0.01f},
                                           EdgeCase{"ExactlyOnTheHighEdgeStays", false, kHighEdge, kHighEdge},
                                           EdgeCase{"JustPastTheHighEdgeWraps", false, kHighEdge + 0.01f, kLowEdge}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RiverWrap, ADriftingObjectReappearsExactlyAtTheFarEdge) {
    Yard yard;
    game::RvrObj& log = yard.river({.sped = 7, .rgt = true, .at = {0, -0.5f, kHighEdge - 1}});
    // The log starts 1 unit before the high edge and drifts up, so only a wrap can make z
    // negative. The wait ends on that very frame, before any further drift blurs the position.
    ASSERT_TRUE(yard.until([&] { return log.object().position().z < 0; }, 2));
    EXPECT_EQ(log.object().position().z, kLowEdge);
}

struct Tally {
    int stars = 0, bonuses = 0, none = 0;
};

TEST(RiverCollectibles, TwoInNineAStarOneInNineATimeBonusTheOldOneAlwaysGoes) {
    Yard yard;
    // Given no direction, the log stands still, so the places checked below stay the same for all
    // the rolls.
    game::RvrObj& log = yard.river({.collectibles = true, .at = {3, -0.5f, 4}});
    log.object().setLocalScale({1, 2, 1});
    yard.frames(1);
    Tally t;
    // Each pass calls the roll directly instead of waiting for a wrap. 1800 rolls should give
    // about 400 stars, 200 time bonuses and 1200 times nothing.
    for (int i = 0; i < 1800; ++i) {
        // The handle is taken before the roll replaces it. The old collectible must go even when
        // the roll brings nothing new.
        const mw::ObjectRef old = log.thsBnsObj;
        log.TnOnStr();
        if (old) {
            EXPECT_TRUE(old->destroying());
        }
        mw::SceneObject* made = log.thsBnsObj.get();
        if (!made) {
            ++t.none;
            continue;
        }
        const bool star = made->name() == "Star";
        ++(star ? t.stars : t.bonuses);
        EXPECT_EQ(made->parent(), &log.object());
        // Above the top: y + scale y * 0.5 + 2.25, turned (tilt, -90, 0).
        const mw::Vec3 p = made->position();
        EXPECT_NEAR(p.x, 3, 1e-4f);
        // With scale y 2 the half height is 1, so the collectible hangs at -0.5 + 1 + 2.25 = 2.75.
        EXPECT_NEAR(p.y, -0.5f + 1 + 2.25f, 1e-4f);
        EXPECT_NEAR(p.z, 4, 1e-4f);
        const mw::Quat want = mw::quatFromEuler({star ? 0.0f : 90.0f, -90, 0});
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(made->rotation(), want)), 0.9999f);
        if (i % 100 == 0) yard.frames(1); // let the removed ones go now and then
    }
    // The tolerance is about three standard deviations for 1800 rolls: 0.03 allows 54 stars more
    // or fewer than 400.
    EXPECT_NEAR(t.stars / 1800.0, 2.0 / 9, 0.03);
    EXPECT_NEAR(t.bonuses / 1800.0, 1.0 / 9, 0.025);
    EXPECT_NEAR(t.none / 1800.0, 6.0 / 9, 0.035);
}

TEST(RiverCollectibles, EveryWrapRemovesTheOldOneAndTurtlesNeverCarryAny) {
    Yard yard;
    game::RvrObj& log = yard.river({.sped = 30, .rgt = true, .collectibles = true});
    game::RvrObj& turtle = yard.river({.sped = 30, .rgt = true, .turtle = true, .collectibles = true, .at = {5, -0.5f, 0}});
    yard.watch({"Star", "TimeBonus"});
    int wraps = 0;
    for (int i = 0; i < 1200; ++i) {
        const float before = log.object().position().z;
        const mw::ObjectRef carried = log.thsBnsObj;
        yard.frames(1);
        // Rightward drift only raises z, so a smaller z than a frame ago means a wrap, and
        // whatever was carried until then must be on its way out.
        if (log.object().position().z < before) {
            ++wraps;
            if (carried) {
                EXPECT_TRUE(carried->destroying());
            }
        }
        EXPECT_FALSE(turtle.thsBnsObj);
    }
    EXPECT_GE(wraps, 5);
    for (const auto& a : yard.appeared())
        if (a.object) {
            EXPECT_NE(a.object->parent(), &turtle.object());
        }
    // The turtle never has one and the log drops its old one at each wrap, so one at most may be
    // left after all the wraps.
    EXPECT_LE(yard.count("Star") + yard.count("TimeBonus"), 1);
}

// The collectible is a child with a mesh of its own and comes and goes with the roll. Leaving it
// out keeps lists taken before and after a wrap comparable.
std::vector<bool> visibility(const game::RvrObj& river) {
    std::vector<bool> out;
    for (const mw::MeshRenderer* mesh : river.object().getComponentsInChildren<mw::MeshRenderer>())
        if (!river.thsBnsObj || &mesh->object() != river.thsBnsObj.get()) out.push_back(mesh->visible);
    return out;
}

struct BlinkCase {
    const char* name;
    River river;
    bool blinks;
};

class BlinkTest : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkTest, LogsAndCrocodilesVanishFor02SecondsAtTheWrapTurtlesAndDeathObjectsNever) {
    const BlinkCase& c = GetParam();
    Yard yard;
    River r = c.river;
    r.lft = true;
    // Half a unit from the edge at 10 units a second, the wrap comes after about 0.05 s, which
    // leaves time to take the visibility before it.
    r.at = {0, -0.5f, kLowEdge + 0.5f};
    r.sped = 10;
    game::RvrObj& river = yard.river(r);
    yard.frames(1);
    const std::vector<bool> before = visibility(river);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_TRUE(yard.until([&] { return river.object().position().z > 0; }, 1));
    const double wrappedAt = yard.now();
    if (c.blinks) {
        EXPECT_EQ(visibility(river), std::vector<bool>(2, false));
        // The wrap may have rolled a new collectible, which must stay visible while its log is
        // hidden; the check applies only when the roll gave one.
        if (river.thsBnsObj) {
            EXPECT_TRUE(river.thsBnsObj->getComponent<mw::MeshRenderer>()->visible);
        }
        ASSERT_TRUE(yard.until([&] { return visibility(river) == before; }, 1));
        // Half a frame of tolerance pins the return to the one frame nearest to 0.2 s.
        EXPECT_NEAR(yard.now() - wrappedAt, 0.2, kFrame / 2);
    } else {
        EXPECT_EQ(visibility(river), before);
    }
    if (c.river.death) {
        EXPECT_EQ(before, (std::vector<bool>{false, true})) << "its own renderer is off from the start";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlinkTest,
                         ::testing::Values(BlinkCase{"Log", {.collectibles = true}, true},
                                           BlinkCase{"Crocodile", {.croc = true}, true},
                                           BlinkCase{"Turtle", {.turtle = true}, false},
                                           BlinkCase{"DeathObject", {.death = true}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frog rides a drifting log un-welded, on friction alone: over a 10 s ride its place on
// the log changes by less than 1 % of the way the log went.
class CarryTest : public ::testing::TestWithParam<float> {};

TEST_P(CarryTest, AFrogStandingOnADriftingLogStaysWhereItStandsOnIt) {
    const float sped = GetParam();
    Yard yard;
    // No direction is given yet, so the log stands still while the frog is put down on it.
    game::RvrObj& log = yard.river({.sped = sped, .at = {0, -0.5f, -28}});
    game::FrogCtrl& frog = yard.frogOn(log.object());
    mw::SceneObject& f = frog.object();
    log.rgt = true; // off it goes under the frog
    // Friction needs a moment to bring the frog up to speed; the sliding in this second is left
    // out by taking the offset only afterwards.
    yard.runFor(1); // up to the log's speed
    const float offset = f.position().z - log.object().position().z;
    const float from = log.object().position().z;
    yard.runFor(10);
    const float travelled = log.object().position().z - from;
    // Also rules out a wrap during the ride, which would make this negative: from -28 the fastest
    // log gets to about 27 in its 11 s.
    ASSERT_GT(travelled, 0);
    // At speed 1 the log goes about 10 units and the frog may slide 0.1; at speed 5 it is 0.5 over
    // 50.
    EXPECT_LT(std::abs(f.position().z - log.object().position().z - offset), 0.01f * travelled);
    EXPECT_NEAR(f.position().x, log.object().position().x, 0.05f);
    EXPECT_NEAR(f.position().y, log.object().position().y + 0.9f, 0.05f) << "still on top";
}

INSTANTIATE_TEST_SUITE_P(Speeds, CarryTest, ::testing::Values(1.0f, 2.0f, 3.0f, 4.0f, 5.0f),
                         [](const auto& info) { return "Speed" + std::to_string(static_cast<int>(info.param)); });

} // namespace
} // namespace worldtest
