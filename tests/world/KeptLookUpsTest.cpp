// What lane objects read on every tick, their body and the two screen edges, is kept between
// frames (game/KeptRef.h, edges::Kept in world/ScreenEdges.h) and must be found again whenever
// the world's structure changes: an edge or a body that goes, a new object in a freed slot,
// another target given to the handle.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "WorldKit.h"
#include "game/KeptRef.h"
#include "platform/physics/BoxCollider.h"

namespace worldtest {
namespace {

using River = Yard::River;

// --- the handle itself ---

TEST(KeptRef, FindsWhatTheHandleWouldFindAfterEveryChangeOfTheWorldsStructure) {
    Yard yard;
    mw::SceneObject& a = yard.world.createObject("A");
    game::KeptRef<mw::ObjectRef> kept = mw::ObjectRef(a);
    game::KeptRef<mw::ComponentRef<mw::BoxCollider>> box(&a.addComponent<mw::BoxCollider>());
    EXPECT_EQ(kept.get(), &a);
    EXPECT_EQ(box.get(), a.getComponent<mw::BoxCollider>());

    a.removeComponent(*box.get());
    EXPECT_EQ(box.get(), nullptr) << "a component marked for removal reads empty at once";
    yard.frames(1);
    EXPECT_EQ(box.get(), nullptr);
    EXPECT_EQ(kept.get(), &a);

    mw::SceneObject& b = yard.world.createObject("B");
    kept = mw::ObjectRef(b);
    EXPECT_EQ(kept.get(), &b) << "another target is looked up, not the one kept";

    b.destroy();
    EXPECT_EQ(kept.get(), &b) << "as the handle: an object stays until the frame's end";
    yard.frames(1);
    EXPECT_EQ(kept.get(), nullptr);
    mw::SceneObject& reused = yard.world.createObject("InTheFreedSlot");
    ASSERT_EQ(reused.id().index, kept.ref().id().index) << "the test wants the freed slot taken again";
    EXPECT_EQ(kept.get(), nullptr) << "a new object in the old one's slot is not the old one";

    game::KeptRef<mw::ObjectRef> empty;
    EXPECT_EQ(empty.get(), nullptr);
}

// --- the edges found at start ---

// Lane objects start one after another and ask for the same edges; the answer is kept while
// nothing a find could see has changed. A lane object started after a change must find the
// edges as they are then, while one started before keeps those it found.
TEST(EdgesAtStart, ALaneObjectStartedAfterAChangeFindsTheEdgesAsTheyAreThen) {
    struct Case {
        const char* change;
        std::function<void(Yard&, mw::SceneObject& old)> away; // takes the old high edge out of the finds
    };
    const Case cases[] = {
        {"renamed", [](Yard&, mw::SceneObject& old) { old.setName("OldEdge"); }},
        {"made inactive", [](Yard&, mw::SceneObject& old) { old.setActive(false); }},
        {"destroyed", [](Yard& y, mw::SceneObject& old) {
             old.destroy();
             y.frames(1);
         }},
        {"left as it is, a new one made after it", [](Yard&, mw::SceneObject&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Yard yard;
        game::Frg_CrCtrl& first = yard.car(4, {10, 0.5f, 0});
        yard.frames(1);
        mw::SceneObject* old = first.scrnEdges.high().get();
        ASSERT_NE(old, nullptr);
        const mw::ObjectRef oldRef(*old);
        c.away(yard, *old);
        mw::SceneObject& fresh = yard.world.createObject("RH_ScrnColl");
        game::Frg_CrCtrl& second = yard.car(4, {12, 0.5f, 0});
        yard.frames(1);
        EXPECT_EQ(first.scrnEdges.high(), oldRef);
        const bool oldStillFound = std::string(c.change) == "left as it is, a new one made after it";
        EXPECT_EQ(second.scrnEdges.high(), oldStillFound ? oldRef : mw::ObjectRef(fresh))
            << "the first active object of that name, in creation order";
    }
}

// --- the lane objects ---

struct LaneCase {
    const char* name;
    bool car;
    float sped; // toward high z when positive
    // What happens once the object has run for a while: destroy or move an edge, take the body.
    std::function<void(Yard&, mw::SceneObject& lane)> change;
    // Where it stands a second later, having started at 0, 5 units before the low edge at -5
    // (leftbound) or the high one at 5 (rightbound): past it (no wrap), or back near the other.
    enum { DrivesOn, Wraps, StandsStill } outcome;
};

void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.name; }

void moveEdgesCloser(Yard& yard) {
    yard.world.find("LH_ScrnColl")->setPosition({0, 0, -5});
    yard.world.find("RH_ScrnColl")->setPosition({0, 0, 5});
}

class KeptLookUpsTest : public ::testing::TestWithParam<LaneCase> {};

TEST_P(KeptLookUpsTest, ALaneObjectSeesEveryChangeToItsEdgesAndItsBody) {
    const LaneCase& c = GetParam();
    Yard yard;
    mw::SceneObject& lane = c.car ? yard.car(c.sped * 4, {10, 0.5f, 0}).object()
                                  : yard.river({.sped = 4 * std::abs(c.sped), .lft = c.sped < 0, .rgt = c.sped > 0})
                                        .object();
    yard.runFor(0.5); // the look-ups are kept from here on
    const float start = lane.position().z;
    c.change(yard, lane);
    yard.runFor(1.5);
    const float z = lane.position().z;
    switch (c.outcome) {
    case LaneCase::DrivesOn:
        EXPECT_GT(std::abs(z), 6) << "went past the edge: " << z;
        break;
    case LaneCase::Wraps:
        EXPECT_LT(std::abs(z - (c.sped > 0 ? -5 : 5)), 4) << "came back at the other edge: " << z;
        break;
    case LaneCase::StandsStill:
        EXPECT_EQ(z, start);
        break;
    }
}

void destroyEdgeAhead(Yard& yard, float sped) {
    yard.world.find(sped > 0 ? "RH_ScrnColl" : "LH_ScrnColl")->destroy();
}

// Destroys the edge ahead, and the next frame makes a new one of the same name in its place
// (the freed slot): the object keeps the handle of the old one, which reads empty.
void replaceEdgeAhead(Yard& yard, float sped) {
    const char* name = sped > 0 ? "RH_ScrnColl" : "LH_ScrnColl";
    yard.world.find(name)->destroy();
    yard.frames(1);
    yard.world.createObject(name).setPosition({0, 0, sped > 0 ? 5.0f : -5.0f});
}

void takeTheBody(Yard&, mw::SceneObject& lane) { lane.removeComponent(*lane.getComponent<mw::RigidBody>()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptLookUpsTest,
    ::testing::Values(
        LaneCase{"LogEdgesMoved", false, -1, [](Yard& y, mw::SceneObject&) { moveEdgesCloser(y); }, LaneCase::Wraps},
        LaneCase{"CarEdgesMoved", true, 1, [](Yard& y, mw::SceneObject&) { moveEdgesCloser(y); }, LaneCase::Wraps},
        LaneCase{"LeftboundLogEdgeGone", false, -1,
                 [](Yard& y, mw::SceneObject&) {
                     moveEdgesCloser(y);
                     destroyEdgeAhead(y, -1);
                 }, LaneCase::DrivesOn},
        LaneCase{"RightboundLogEdgeGone", false, 1,
                 [](Yard& y, mw::SceneObject&) {
                     moveEdgesCloser(y);
                     destroyEdgeAhead(y, 1);
                 }, LaneCase::DrivesOn},
        LaneCase{"LeftboundCarEdgeGone", true, -1,
                 [](Yard& y, mw::SceneObject&) {
                     moveEdgesCloser(y);
                     destroyEdgeAhead(y, -1);
                 }, LaneCase::DrivesOn},
        LaneCase{"RightboundCarEdgeGone", true, 1,
                 [](Yard& y, mw::SceneObject&) {
                     moveEdgesCloser(y);
                     destroyEdgeAhead(y, 1);
                 }, LaneCase::DrivesOn},
        LaneCase{"LogEdgeRemadeInItsSlot", false, -1,
                 [](Yard& y, mw::SceneObject&) {
                     moveEdgesCloser(y);
                     replaceEdgeAhead(y, -1);
                 }, LaneCase::DrivesOn},
        LaneCase{"CarEdgeRemadeInItsSlot", true, 1,
                 [](Yard& y, mw::SceneObject&) {
                     moveEdgesCloser(y);
                     replaceEdgeAhead(y, 1);
                 }, LaneCase::DrivesOn},
        LaneCase{"LogBodyTaken", false, 1, takeTheBody, LaneCase::StandsStill}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace worldtest
