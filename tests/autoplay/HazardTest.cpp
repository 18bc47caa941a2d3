// What the bot makes of the later stages' hazards from what it watches: a turtle's dives and
// their rhythm, a crocodile's bites, a plane coming in from beyond the screen, a snake that
// swings to and fro, a bridge that turns across the rows; and what it reads of a scene: a
// crocodile's jaw, a pier to stand on, a pier's edges and the pads and springs to keep off.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "autoplay/HopPlanner.h"
#include "autoplay/Lanes.h"
#include "autoplay/MotionTracker.h"
#include "autoplay/SceneView.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace bottest {
namespace {

using autoplay::Box;
using autoplay::Lanes;
using autoplay::MotionTracker;
using autoplay::Seen;
using autoplay::SceneView;

constexpr double kFrame = 1.0 / 60;
constexpr float kRiverX = 60, kGroundX = 65;

Box boxAt(float x, float z, float halfZ, float top = 0.5f, float halfX = 1.8f) {
    return {{x - halfX, top - 1, z - halfZ}, {x + halfX, top, z + halfZ}};
}

// A stage of one ground row and one river row between screen edges at z = ±38.
SceneView stage() {
    SceneView view;
    view.rows = {boxAt(kGroundX, 0, 40, 4, 0.2f), boxAt(kRiverX, 0, 40, 4, 0.2f)};
    view.water.push_back({{kRiverX - 2.5f, -1, -50}, {kRiverX + 2.5f, -0.4f, 50}});
    view.ground.push_back({{kGroundX - 2.5f, -0.5f, -50}, {kGroundX + 2.5f, 0, 50}});
    view.leftEdgeZ = -38;
    view.rightEdgeZ = 38;
    return view;
}

// Watches the stage from `from` to `until`, the view of each moment given by `at`.
void watch(MotionTracker& tracker, double until, const std::function<SceneView(double)>& at, double from = 0) {
    for (double t = from; t <= until; t += kFrame) tracker.observe(at(t), t);
}

const autoplay::Mover& onlyPlatform(const Lanes& lanes) {
    EXPECT_EQ(lanes.rows[1].platforms.size(), 1u);
    return lanes.rows[1].platforms.at(0);
}

// A turtle that goes under at 3 s and again every 7 s, 3.9 s each time, as the shipped one
// does: down in steps of 0.5, 0.5, 0.5 and 1 every 0.4 s, 1.5 s at the bottom, and back up in
// steps of 1, 0.5, 0.5 and 0.5. It is deep (a frog on it drowns) from 0.8 s to 3.1 s.
SceneView turtleLane(double t) {
    SceneView view = stage();
    const double phase = t < 3 ? -1 : std::fmod(t - 3, 7);
    constexpr std::array<double, 8> kAt{0, 0.4, 0.8, 1.2, 2.7, 3.1, 3.5, 3.9};
    constexpr std::array<float, 8> kStep{0.5f, 0.5f, 0.5f, 1.0f, -1.0f, -0.5f, -0.5f, -0.5f};
    float sunk = 0;
    for (std::size_t i = 0; i < kAt.size(); ++i)
        if (phase >= kAt[i]) sunk += kStep[i];
    view.platforms.push_back({7, boxAt(kRiverX, 0, 1.7f, 0.5f - sunk)});
    return view;
}

TEST(BotHazards, TurtleDivesAreForeseenFromTheirRhythm) {
    MotionTracker tracker;
    watch(tracker, 15.5, turtleLane);
    const autoplay::Motion m = tracker.motionOf(7);
    EXPECT_NEAR(m.divePeriod, 7, 0.05);
    EXPECT_NEAR(m.diveLength, 3.9, 0.1);
    const Lanes lanes = readLanes(turtleLane(15.5), tracker, {}, 15.5);
    const autoplay::Mover& turtle = onlyPlatform(lanes);
    EXPECT_NEAR(m.deepFrom, 0.8, 0.05);
    EXPECT_NEAR(m.deepTo, 3.1, 0.05);
    EXPECT_FALSE(turtle.unsafeDuring(15.5, 17.2)); // up between dives, and the first steps down
    EXPECT_TRUE(turtle.unsafeDuring(17.6, 17.7));  // the next dive, at 17, deep at 17.8
    EXPECT_TRUE(turtle.unsafeDuring(20.1, 20.2));  // still deep
    EXPECT_FALSE(turtle.unsafeDuring(20.5, 24.3)); // up enough again until the dive after
}

TEST(BotHazards, WaitsForADivingTurtleInsteadOfHoppingOnIt) {
    autoplay::HopModel hop;
    hop.frogHalf = 1;
    for (const auto& [now, hopsOn] : {std::pair{14.5, true}, std::pair{16.4, false}}) {
        MotionTracker tracker;
        watch(tracker, now, turtleLane);
        const Lanes lanes = readLanes(turtleLane(now), tracker, {}, now);
        autoplay::FrogState frog;
        frog.x = kGroundX;
        frog.z = 0;
        frog.zAt = frog.ready = now;
        const autoplay::Decision d = planHop(lanes, hop, frog, 0);
        EXPECT_EQ(d.move == autoplay::Move::Forward, hopsOn) << "at " << now;
    }
}

// A crocodile that bites at 11.75 s, as the shipped one does: its jaw snaps three times from
// 11 s (to 0.056 rad and back, 0.23 s each), then opens for the bite and shuts by 12.75 s. It
// bites again 10 to 12 s later.
SceneView crocLane(double t) {
    SceneView view = stage();
    Seen croc{9, boxAt(kRiverX, 0, 4.5f)};
    croc.partTurn = 0;
    if (t >= 11 && t < 11.7) {
        const double phase = std::fmod(t - 11, 0.7 / 3) / (0.7 / 3);
        croc.partTurn = float(0.056 * (1 - std::abs(2 * phase - 1)));
    }
    if (t >= 11.75 && t < 12.75) croc.partTurn = 0.14f;
    view.platforms.push_back(croc);
    return view;
}

TEST(BotHazards, CrocodileBitesAreKeptClearOf) {
    struct Case {
        double now;
        double from, to; // a stretch of time
        bool unsafe;
    };
    const Case cases[] = {
        {5, 5, 10.4, false},    // no bite seen yet: none before 10.75 s into the stage
        {5, 10.7, 10.8, true},  // the first may come then
        {5, 13.2, 13.3, true},  // or as late as 12.75, and it holds a second
        {10.5, 10.5, 10.8, false}, // no snaps by 10.5: not at 10.75, whose would have begun at 10
        {11.3, 11.6, 11.7, true},  // the jaw snaps: the bite is on its way, not past
        {11.3, 12.6, 12.7, true},  // and holds until the jaw has shut
        {13, 13.1, 19, false},   // seen at 11.75: the next is 10 to 12 s later
        {18, 18, 21.4, false},
        {18, 21.6, 21.7, true},
        {18, 24.8, 24.9, true},
        {18, 25.0, 25.5, false},
        {22.5, 22.5, 22.8, false}, // no snaps by 22.5: neither 21.75 nor 22.75 comes
        {22.5, 23.5, 23.6, true},  // 23.75 still may
    };
    for (const Case& c : cases) {
        MotionTracker tracker;
        watch(tracker, c.now, crocLane);
        const Lanes lanes = readLanes(crocLane(c.now), tracker, {}, c.now);
        EXPECT_EQ(onlyPlatform(lanes).unsafeDuring(c.from, c.to), c.unsafe) << c.now << ": " << c.from << ".." << c.to;
    }
}

// On the ground row: a plane coming in from beyond the left edge at 20 units a second, and a
// snake swinging between z = -12 and 12 at 8 units a second.
SceneView airAndSnake(double t) {
    SceneView view = stage();
    view.hazards.push_back({3, boxAt(kGroundX, -46 + 20 * float(t), 3.5f)});
    const double run = std::fmod(t, 6);
    const float snakeZ = run < 3 ? -12 + 8 * float(run) : 12 - 8 * float(run - 3);
    view.hazards.push_back({4, boxAt(kGroundX, snakeZ, 3.5f)});
    return view;
}

TEST(BotHazards, PlanesComeInAndSnakesTurnBack) {
    MotionTracker tracker;
    watch(tracker, 0.3, airAndSnake);
    Lanes lanes = readLanes(airAndSnake(0.3), tracker, {}, 0.3);
    const autoplay::Mover& plane = lanes.hazards.at(0);
    EXPECT_FALSE(plane.wraps);
    // Where it really is, not wrapped in from the far edge.
    EXPECT_NEAR(lanes.zAt(plane, 0.3), -40, 0.3);
    EXPECT_NEAR(lanes.zAt(plane, 1.3), -20, 0.3);

    // Just after the snake has turned back at z = 12 (t = 3) it is seen going the other way.
    watch(tracker, 3.15, airAndSnake, 0.3 + kFrame);
    lanes = readLanes(airAndSnake(3.15), tracker, {}, 3.15);
    EXPECT_TRUE(lanes.hazards.at(1).turnsBack);
    EXPECT_NEAR(lanes.zAt(lanes.hazards.at(1), 3.8), airAndSnake(3.8).hazards[1].box.centre().z, 0.5f);

    watch(tracker, 7.5, airAndSnake, 3.15 + kFrame);
    lanes = readLanes(airAndSnake(7.5), tracker, {}, 7.5);
    const autoplay::Mover& snake = lanes.hazards.at(1);
    EXPECT_TRUE(snake.turnsBack);
    EXPECT_NEAR(lanes.zAt(snake, 9.5), airAndSnake(9.5).hazards[1].box.centre().z, 0.5f);
    EXPECT_NEAR(lanes.zAt(snake, 11.0), airAndSnake(11.0).hazards[1].box.centre().z, 0.5f);
}

// An island that slides 10 along the lane and back, 3 s each way, at 3 s and every 21 s: it
// slides from under a frog, so the bot keeps off it while it glides and when the next is due.
SceneView islandLane(double t) {
    SceneView view = stage();
    const double run = t < 3 ? -1 : std::fmod(t - 3, 21);
    const float away = run < 0 || run > 6 ? 0 : 10 * float(run < 3 ? run / 3 : (6 - run) / 3);
    view.platforms.push_back({8, boxAt(kRiverX, -12 + away, 4)});
    return view;
}

TEST(BotHazards, GlidingIslandsAreKeptOffWhenTheyMove) {
    MotionTracker tracker;
    watch(tracker, 40, islandLane);
    const autoplay::Motion m = tracker.motionOf(8);
    EXPECT_NEAR(m.glidePeriod, 21, 0.2);
    EXPECT_NEAR(m.glideLength, 6, 0.5);
    const Lanes lanes = readLanes(islandLane(40), tracker, {}, 40);
    const autoplay::Mover& island = onlyPlatform(lanes);
    EXPECT_TRUE(island.turnsBack);
    EXPECT_FALSE(island.unsafeDuring(40, 42.5)); // home and still
    EXPECT_TRUE(island.unsafeDuring(43.0, 43.1));  // the next glide may come early
    EXPECT_TRUE(island.unsafeDuring(50.0, 50.1));  // and lasts
}

// Planes that come out beyond the left edge every 8 s (at 1, 9, 17 ...) at 20 units a second:
// once two have come, the next is foreseen before it is in sight.
SceneView airstrip(double t) {
    SceneView view = stage();
    for (int n = 0; n < 4; ++n) {
        const double out = 1 + 8 * n;
        if (t >= out && t < out + 5) view.hazards.push_back({100u + n, boxAt(kGroundX, -46 + 20 * float(t - out), 3.5f)});
    }
    return view;
}

TEST(BotHazards, PlanesAreForeseenFromTheirRhythm) {
    MotionTracker tracker;
    watch(tracker, 16.5, airstrip);
    ASSERT_EQ(tracker.spawners().size(), 1u);
    EXPECT_NEAR(tracker.spawners()[0].minGap, 8, 0.05);
    const Lanes lanes = readLanes(airstrip(16.5), tracker, {}, 16.5);
    ASSERT_EQ(lanes.hazards.size(), 1u); // none in sight: the one foreseen
    const autoplay::Mover& next = lanes.hazards[0];
    // The next comes out at 17 and is at z = 0 at 19.3: that place is kept clear around then.
    const float at = lanes.zAt(next, 19.3);
    EXPECT_LE(std::abs(at), next.half);
    EXPECT_GT(std::abs(lanes.zAt(next, 16.5)) - next.half, 0); // not at z = 0 yet
}

// A bridge turned across the lanes lies over three rows: it is no footing in any of them.
TEST(BotHazards, ATurningBridgeIsNoFooting) {
    MotionTracker tracker;
    const auto bridge = [](double t) {
        SceneView view = stage();
        const bool across = t > 1;
        view.platforms.push_back({5, across ? boxAt(kRiverX, 0, 1.8f, 0.5f, 6) : boxAt(kRiverX, 0, 6)});
        view.platforms.push_back({6, boxAt(kGroundX - 0.5f * (kGroundX - kRiverX), 20, 5)}); // between rows
        return view;
    };
    watch(tracker, 0.5, bridge);
    EXPECT_EQ(readLanes(bridge(0.5), tracker, {}, 0.5).rows[1].platforms.size(), 1u);
    watch(tracker, 1.5, bridge, 0.5 + kFrame);
    EXPECT_TRUE(readLanes(bridge(1.5), tracker, {}, 1.5).rows[1].platforms.empty());
}

// What the scene shows: the jaw of a crocodile (a trigger part) turned; a pier, its edges, a
// bounce pad and a spring by their tags.
TEST(BotHazards, ReadsJawsPiersEdgesPadsAndSprings) {
    mw::World world;
    const auto boxed = [&](const char* name, const char* tag, mw::Vec3 at, mw::SceneObject* parent, bool trigger) {
        mw::SceneObject& o = world.createObject(name, parent);
        o.setTag(tag);
        o.setPosition(at);
        o.addComponent<mw::BoxCollider>().isTrigger = trigger;
        return &o;
    };
    mw::SceneObject* croc = boxed("Croc", "RvrObj", {60, 0, 0}, nullptr, false);
    mw::SceneObject* jaw = boxed("Jaw", "Untagged", {60, 0, 4}, croc, true);
    boxed("Slot", "SetPositColl", {60, 1, 0}, croc, true);
    mw::SceneObject* pier = boxed("Pier", "PierSetPosit", {60, 0, 10}, nullptr, false);
    boxed("FarEdge", "RH_Edge", {60, 2, 12}, pier, true);
    boxed("Pad", "FrgBnce_Rgt", {65, 1, -28}, nullptr, true);
    boxed("Spring", "JmpYFceColl", {65, 1, -20}, nullptr, true);

    SceneView view = autoplay::readScene(world);
    ASSERT_EQ(view.platforms.size(), 2u); // the crocodile and the pier
    EXPECT_NEAR(view.platforms[0].partTurn, 0, 1e-4);
    EXPECT_LT(view.platforms[1].partTurn, 0); // a pier has no jaw
    EXPECT_EQ(view.hazards.size(), 3u);       // the edge, the pad, the spring
    jaw->setLocalEulerAngles({-50, 0, 0});
    view = autoplay::readScene(world);
    EXPECT_NEAR(view.platforms[0].partTurn, glm::radians(50.0f), 0.01f);
}

// A death object drifting in the river is a hazard while it is drawn; with its renderer off
// (an unseen undertow) the bot knows no more of it than a player does. Still water is water.
TEST(BotHazards, AnUnseenDeathObjectIsNotKnown) {
    mw::World world;
    mw::SceneObject& water = world.createObject("Drown");
    water.setTag("RvrDeath");
    water.setPosition({60, -3, 0});
    water.addComponent<mw::BoxCollider>().isTrigger = true;
    mw::SceneObject& undertow = world.createObject("Undertow");
    undertow.setTag("RvrDeath");
    undertow.setPosition({60, 0, 5});
    undertow.addComponent<mw::RigidBody>().isKinematic = true;
    undertow.addComponent<mw::BoxCollider>().isTrigger = true;
    mw::MeshRenderer& mesh = undertow.addComponent<mw::MeshRenderer>();

    SceneView view = autoplay::readScene(world);
    EXPECT_EQ(view.water.size(), 1u);
    EXPECT_EQ(view.hazards.size(), 1u);
    mesh.setEnabled(false);
    view = autoplay::readScene(world);
    EXPECT_EQ(view.water.size(), 1u);
    EXPECT_TRUE(view.hazards.empty());
}

} // namespace
} // namespace bottest
