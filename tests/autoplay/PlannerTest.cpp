// The hop planner on hand-made lanes the size of the shipped stages' (rows 5 apart, a frog 2
// units square that hops across the lanes at 14 units a second and stops about a unit short
// of a row's centre line): the faults a plan by rows alone made.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "autoplay/HopPlanner.h"
#include "autoplay/Lanes.h"

namespace bottest {
namespace {

using autoplay::FrogState;
using autoplay::HopModel;
using autoplay::Lanes;
using autoplay::Move;
using autoplay::Mover;
using autoplay::Row;

HopModel shippedFrog() {
    HopModel hop;
    hop.launch = 0.2;
    hop.forwardLand = 0.57;
    hop.cycle = 0.62;
    hop.sideStep = 1.05f;
    hop.hopSpeed = 14;
    hop.frogHalf = 1;
    hop.frogHalfX = 1;
    return hop;
}

Row groundRow(float x) {
    Row row;
    row.x = x;
    row.minX = x - 0.2f;
    row.maxX = x + 0.2f;
    return row;
}

// A hazard centred at z, reaching `half` either way along the lane and [minX, maxX] across.
Mover hazard(float z, float half, float vz, float minX, float maxX) {
    Mover m;
    m.z = z;
    m.half = half;
    m.vz = vz;
    m.minX = minX;
    m.maxX = maxX;
    return m;
}

Lanes lanesOf(std::vector<float> rowXs) {
    Lanes lanes;
    lanes.leftEdgeZ = -38;
    lanes.rightEdgeZ = 38;
    for (float x : rowXs) lanes.rows.push_back(groundRow(x));
    return lanes;
}

// A car of the lane at x = 73 (reaching 71.4 .. 74.6 across the lanes) comes at 11 units a
// second toward a frog standing on that row (at x 73.94). A frog hopping on is in its reach
// until about 0.26 s after lift-off, so a car arriving soon after lift-off still catches it.
TEST(HopPlanner, AHopOutOfALaneCountsUntilTheFrogIsClearOfIt) {
    struct Case {
        double arrives; // when the car's front meets the frog's side
        bool forward;   // whether the frog may hop on now
    };
    for (const Case c : {Case{0.40, false}, Case{0.45, false}, Case{1.50, true}}) {
        Lanes lanes = lanesOf({78, 73, 68, 63});
        lanes.hazards.push_back(hazard(-1 - 2.6f - 0.35f - 11 * float(c.arrives), 2.6f, 11, 71.4f, 74.6f));
        FrogState frog;
        frog.row = 1;
        frog.x = 73.94f;
        frog.credit = 1;
        const auto decision = autoplay::planHop(lanes, shippedFrog(), frog, 0);
        EXPECT_EQ(decision.move == Move::Forward, c.forward) << "car arriving at " << c.arrives;
        EXPECT_TRUE(decision.safe) << "car arriving at " << c.arrives;
    }
}

// A hop back ends about a unit behind the row's centre line, in the reach of what stands just
// behind the row; a plan by rows saw nothing there.
TEST(HopPlanner, AHopBackLandsWhereTheFrogReallyStops) {
    for (const bool blocked : {false, true}) {
        Lanes lanes = lanesOf({78, 73, 68});
        // A car coming along row 68 leaves the frog only the hop back.
        lanes.hazards.push_back(hazard(-9, 2.6f, 11, 66.3f, 69.7f));
        // Something still just behind row 73's line, where a hop back from row 68 comes down
        // (x 72.0), out of reach of the line itself.
        if (blocked) lanes.hazards.push_back(hazard(0, 2.6f, 0, 70.6f, 71.9f));
        FrogState frog;
        frog.row = 2;
        frog.x = 69.04f;
        frog.credit = 1;
        const auto decision = autoplay::planHop(lanes, shippedFrog(), frog, 0);
        EXPECT_EQ(decision.move == Move::Back, !blocked) << (blocked ? "blocked" : "open");
    }
}

// The slot between two hedges is 4.5 wide for a frog 2 wide: off its middle by more than the
// room either side, the frog's side meets a hedge however good the slot's middle looks.
TEST(HopPlanner, AGoalHopMissesTheHedgesBesideTheSlot) {
    struct Case {
        float z;
        bool forward;
    };
    for (const Case c : {Case{-17.0f, true}, Case{-16.4f, true}, Case{-15.3f, false}, Case{-18.7f, false}}) {
        Lanes lanes = lanesOf({28, 23});
        autoplay::OpenGoal slot;
        slot.z = -17;
        slot.half = 1.95f;
        slot.motion.z = -17;
        slot.maxX = 19.5f;
        lanes.goals.push_back(slot);
        lanes.hazards.push_back(hazard(-30.625f, 11.375f, 0, 16.5f, 19.5f));
        lanes.hazards.push_back(hazard(0, 14.75f, 0, 16.5f, 19.5f));
        FrogState frog;
        frog.row = 1;
        frog.x = 24;
        frog.z = c.z;
        const auto decision = autoplay::planHop(lanes, shippedFrog(), frog, -17);
        EXPECT_EQ(decision.move == Move::Forward, c.forward) << "frog at z " << c.z;
    }
}

// The only way on opens later than the few short waits a plan tries first: the plan times its
// press for the gap instead of standing without one (and drifting off the gap's place).
TEST(HopPlanner, APressIsTimedForAGapThatOpensLater) {
    Lanes lanes = lanesOf({78, 73, 68});
    // A lorry along row 73 covers the frog's column until about 2.8 s from now.
    lanes.hazards.push_back(hazard(-4, 6, 4, 71.4f, 74.6f));
    FrogState frog;
    frog.row = 0;
    frog.x = 78;
    const auto decision = autoplay::planHop(lanes, shippedFrog(), frog, 0);
    EXPECT_TRUE(decision.safe);
    EXPECT_EQ(decision.move, Move::None);
    EXPECT_GT(decision.wait, 1.5);
    EXPECT_LT(decision.wait, 3.0);
}

// Riding a raft too short to hop along (a sideways hop goes 3), on the last row, toward an open slot that it
// lines up with in about three seconds: the plan times the goal hop for then.
TEST(HopPlanner, AGoalHopIsTimedForTheRideIntoTheSlot) {
    Lanes lanes = lanesOf({28, 23});
    lanes.rows[1].river = true;
    Mover raft = hazard(0, 1.4f, 3, 22.8f, 23.2f);
    lanes.rows[1].platforms.push_back(raft);
    autoplay::OpenGoal slot;
    slot.z = 9;
    slot.half = 1.95f;
    slot.motion.z = 9;
    slot.maxX = 19.5f;
    lanes.goals.push_back(slot);
    FrogState frog;
    frog.row = 1;
    frog.x = 24;
    frog.vz = 3;
    frog.platform = 0;
    HopModel hop = shippedFrog();
    hop.sideStep = 3;
    const auto decision = autoplay::planHop(lanes, hop, frog, 9);
    EXPECT_TRUE(decision.safe);
    EXPECT_EQ(decision.move, Move::None);
    // The frog's side must be within the slot when it comes down: pressed 2.5 to 3.1 s from now.
    EXPECT_GT(decision.wait, 2.4);
    EXPECT_LT(decision.wait, 3.2);
}

// A car about to leave the lanes at the high edge comes back in at the low one, where the frog
// waits to hop: the plan sees it there, as it sees one far off that does not come round.
TEST(HopPlanner, ACarLeavingOneEdgeComesInAtTheOther) {
    struct Case {
        float carZ;
        bool forward;
    };
    for (const Case c : {Case{36.5f, false}, Case{10.0f, true}}) {
        Lanes lanes = lanesOf({78, 73, 68});
        lanes.hazards.push_back(hazard(c.carZ, 2.6f, 8, 71.4f, 74.6f));
        FrogState frog;
        frog.row = 0;
        frog.x = 78;
        frog.z = -35.5f;
        const auto decision = autoplay::planHop(lanes, shippedFrog(), frog, -35.5f);
        EXPECT_EQ(decision.move == Move::Forward, c.forward) << "car at z " << c.carZ;
    }
}

// Something still straight ahead, a way round on either side worth the same: `vary` picks the
// side, the same side every time for the same value.
TEST(HopPlanner, VaryPicksAmongWaysWorthTheSame) {
    Lanes lanes = lanesOf({78, 73, 68});
    lanes.hazards.push_back(hazard(0, 1, 0, 71.4f, 74.6f));
    FrogState frog;
    frog.row = 0;
    frog.x = 78;
    std::set<Move> moves;
    for (std::uint64_t vary = 1; vary <= 16; ++vary) {
        const auto decision = autoplay::planHop(lanes, shippedFrog(), frog, 0, -1, vary);
        EXPECT_TRUE(decision.safe);
        EXPECT_EQ(autoplay::planHop(lanes, shippedFrog(), frog, 0, -1, vary).move, decision.move) << "vary " << vary;
        moves.insert(decision.move);
    }
    EXPECT_EQ(moves, (std::set<Move>{Move::Left, Move::Right}));
}

// The frog stands about a unit short of a row's line after a hop across, and sideways hops on a
// platform carry it further off: on rows 5 apart it is still on its row 2 units off the line (a
// bot that lost its row there froze and rode into the screen edge), and on none beyond half the
// way to the next line.
TEST(Lanes, TheFrogsRowIsTheNearestLineWithinHalfTheWayToTheNext) {
    struct Case {
        float x;
        int row;
    };
    const Lanes lanes = lanesOf({78, 73, 68});
    for (const Case c : {Case{78, 0}, Case{76.6f, 0}, Case{75.4f, 1}, Case{71.0f, 1}, Case{70.4f, 2}, Case{79.4f, 0},
                         Case{80.6f, -1}, Case{65.6f, 2}, Case{65.4f, -1}, Case{48.0f, -1}})
        EXPECT_EQ(autoplay::rowAt(lanes, c.x), c.row) << "frog at x " << c.x;
    EXPECT_EQ(autoplay::rowAt(lanesOf({}), 70), -1);
}

// A river row of one platform drifting at vz, centred on z at time 0.
Row riverRow(float x, float z, float half, float vz) {
    Row row = groundRow(x);
    row.river = true;
    Mover p;
    p.z = z;
    p.half = half;
    p.vz = vz;
    row.platforms.push_back(p);
    return row;
}

// A hop across the lanes reaches the next row's volume and only then drops onto what floats
// there (0.1 s later here), while a turtle (3.4 long, usable to 1.25 of its centre) swims on
// under it: the frog must still be over it when it comes down, not only when it arrives.
TEST(HopPlanner, AHopOntoAPlatformCountsWhereTheFrogComesDown) {
    struct Case {
        float offAtArrival; // the turtle's centre less the frog's z when the frog reaches the row
        bool forward;
    };
    HopModel hop = shippedFrog();
    hop.forwardLand = 0.66;
    const double arrival = hop.launch + (49.0 - (43.2 + hop.frogHalfX - hop.rowOvershoot)) / hop.hopSpeed;
    for (const Case c : {Case{0.0f, true}, Case{-1.1f, false}}) {
        Lanes lanes = lanesOf({53, 48});
        lanes.rows.push_back(riverRow(43, c.offAtArrival + 3 * float(arrival), 1.7f, -3));
        lanes.rows.push_back(groundRow(38));
        FrogState frog;
        frog.row = 1;
        frog.x = 49;
        frog.credit = 1;
        const auto decision = autoplay::planHop(lanes, hop, frog, 0);
        EXPECT_EQ(decision.move == Move::Forward, c.forward) << "turtle off by " << c.offAtArrival;
    }
}

} // namespace
} // namespace bottest
