// The frog's contacts that are not deaths: goal slots, pick-ups, the perfect jump, the
// high-jump switch, bounces, piers, platform welds and landings on river objects. Volumes
// are made around the resting frog and reported at the next physics step.
#include <gtest/gtest.h>

#include <cmath>

#include "FrogKit.h"
#include "platform/core/Log.h"
#include "platform/physics/FixedJoint.h"
#include "play/GameplayMang.h"

namespace frogtest {
namespace {

using game::CtrlBttns;
using game::GameplayMang;

TEST(GoalSlot, TakesTheFrogAtOnceAndFillsItsSlotAgainOnEveryEntry) {
    const char* tags[] = {"Goal0", "Goal1", "Goal2", "Goal3"};
    // Index n here belongs to tag n above and to Ticks/Tick n below, so the three must stay in the
    // same order.
    bool* filled[] = {&GameplayMang::gol0_Complet, &GameplayMang::gol1_Complet, &GameplayMang::gol2_Complet,
                      &GameplayMang::gol3_Complet};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(tags[slot]);
        Yard yard;
        // Past a stage's second goal the goal frog's own spin-in (GoalFrg) stays out, so what
        // turns it here is the frog's spin alone.
        GameplayMang::curGoalCnt = 2;
        game::FrogCtrl& frog = yard.settledFrog();
        const mw::Vec3 at = frog.object().position();
        // The volume is built around the resting frog, so the entry is reported without a hop, and
        // no hop point mixes with the five for the goal.
        mw::SceneObject& goal = yard.box(tags[slot], at + mw::Vec3{0, 0.2f, 0}, {2, 2, 2});
        ASSERT_TRUE(yard.until([] { return GameplayMang::hsRechedGoal; }));
        EXPECT_FALSE(yard.frog()) << "gone in the frame of the entry";
        EXPECT_FALSE(GameplayMang::hsDied);
        EXPECT_EQ(GameplayMang::curScre, 5);
        EXPECT_FLOAT_EQ(GameplayMang::curScreAdd, 1.2f);
        EXPECT_TRUE(GameplayMang::updatScre);
        // A goal fills its own slot and leaves the other three flags alone.
        for (int other = 0; other < 4; ++other) EXPECT_EQ(*filled[other], other == slot);
        ASSERT_TRUE(yard.newest("GoalFrog") && yard.newest("Fx_GoalSparks") && yard.newest("Pop_Goal"));
        expectNear(yard.newest("GoalFrog")->position(), goal.position());
        expectNear(yard.newest("Fx_GoalSparks")->position(), goal.position() + mw::Vec3{0, 3.5f, 0});
        expectNear(yard.newest("Pop_Goal")->position(), at, 0.1f); // it has begun to rise

        // The goal frog spins four whole turns in 1.5 s and ends facing back down the stage.
        mw::SceneObject& goalFrog = *yard.newest("GoalFrog");
        // Yaw wraps at 360, so the turn is summed from frame to frame. std::remainder folds each
        // difference into the range from -180 to 180: from 350 to 10 the raw difference is -340,
        // which becomes 20. This holds as long as one frame turns the goal frog by less than half
        // a turn. The sum starts from a yaw of 180, which is also where the spin must end.
        float turned = 0, last = 180;
        for (int i = 0; i < 160; ++i) {
            const float yaw = goalFrog.eulerAngles().y;
            turned += std::remainder(yaw - last, 360.0f);
            last = yaw;
            yard.frames(1);
        }
        EXPECT_NEAR(turned, 4 * 360, 1);
        EXPECT_NEAR(angleGap(goalFrog.eulerAngles().y, 180), 0, 0.1);
        // The tick of the filled slot has grown to its final, uneven scale, while the other three
        // keep their 0.3 resting scale.
        const mw::Vec3 tick = yard.at("Ticks/" + std::string("Tick") + std::to_string(slot)).localScale();
        expectNear(tick, {0.46f, 0.64f, 1});
        for (int other = 0; other < 4; ++other)
            if (other != slot) expectNear(yard.at("Ticks/Tick" + std::to_string(other)).localScale(), {0.3f, 0.3f, 1});

        // The next frog into the same slot counts as a goal again.
        GameplayMang::hsRechedGoal = false;
        // This frog is dropped from above into the volume, which is still there. The flag had to
        // be lowered first, or the wait below would end at once on the first frog's goal.
        yard.spawnFrog(at + mw::Vec3{0, 9, 0});
        ASSERT_TRUE(yard.until([] { return GameplayMang::hsRechedGoal; }));
        EXPECT_EQ(yard.count("GoalFrog"), 2);
        // Five points for each entry: a slot that is already filled pays again and gets a second
        // goal frog.
        EXPECT_EQ(GameplayMang::curScre, 10);
        yard.runFor(0.3);
        expectNear(yard.at("Ticks/Tick" + std::to_string(slot)).localScale(), {0.46f, 0.64f, 1});
    }
}

TEST(PickUps, PayTheirBonusAndAreTakenOrHidden) {
    struct Case {
        const char* tag;
        const char* burst;
        int points;
        const char* popUp;    // at the frog; null for none
        bool removed;         // else only hidden
        bool* raised;         // the flag for the stage manager
    };
    const Case cases[] = {
        {"GftBox", "Fx_GiftTaken", 3, "Pop_Gift", false, &GameplayMang::updatScre},
        {"LfeStar", "Fx_StarTaken", 0, nullptr, true, &GameplayMang::addExLfeCnt},
        {"TmeBns", "Fx_TimeTaken", 0, "Pop_Time", true, &GameplayMang::addTme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Yard yard;
        game::FrogCtrl& frog = yard.settledFrog();
        // With 115 on the clock, a bonus of 10 gives 125. Starting at 110 or less could not tell
        // an uncapped clock from one held at 120.
        GameplayMang::curTme = 115;
        mw::SceneObject& pickUp = yard.box(c.tag, frog.object().position() + mw::Vec3{0, 0.2f, 0.3f}, {1, 1, 1});
        // The position is copied now because two of the three pick-ups no longer exist when the
        // burst is checked.
        const mw::Vec3 pickUpAt = pickUp.position();
        // The handle turns false once the object is destroyed, so removal can be tested without
        // touching the pickUp reference, which may dangle by then.
        const mw::ObjectRef handle = pickUp;
        ASSERT_TRUE(yard.until([&] { return *c.raised; }));
        // The wait ends as soon as the flag is seen; the results are read one frame later.
        yard.frames(1);
        ASSERT_TRUE(yard.newest(c.burst));
        expectNear(yard.newest(c.burst)->position(), pickUpAt);
        EXPECT_EQ(GameplayMang::curScre, c.points);
        EXPECT_EQ(static_cast<bool>(handle), !c.removed);
        // A hidden pick-up still exists, so its handle stays valid and only its active state
        // changes.
        if (!c.removed) {
            EXPECT_FALSE(handle->activeSelf());
        }
        if (c.popUp) {
            ASSERT_TRUE(frog.thsTxt);
            EXPECT_EQ(frog.thsTxt->name(), c.popUp);
        }
        EXPECT_FLOAT_EQ(GameplayMang::curTme, std::string(c.tag) == "TmeBns" ? 125 : 115) << "no cap at 120";
        EXPECT_FALSE(frog.isDying());
    }
}

TEST(PerfectJump, ScoresOnlyCloseToTheCentreAndIsUsedUpEitherWay) {
    struct Case {
        float offset; // of the volume's centre from the frog, across the lane
        bool scores;
    };
    // The limit is strict: 1.99 scores and 2 does not.
    for (const Case c : {Case{0, true}, Case{1.99f, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.offset);
        Yard yard;
        game::FrogCtrl& frog = yard.settledFrog();
        const mw::Vec3 at = frog.object().position();
        const mw::Vec3 centre = at + mw::Vec3{0, 0.2f, c.offset};
        // The depth grows with the offset so that the volume reaches the frog wherever its centre
        // lies. At offset 3 it is 7.2 deep, half of that is 3.6, and it runs from 0.6 on the near
        // side of the frog to 6.6 on the far side.
        const mw::ObjectRef volume = yard.box("PerfJmpColl", centre, {1, 1, 2 * c.offset + 1.2f});
        // The volume disappears whether or not the jump scored, so waiting for its handle to go
        // works for all the cases.
        ASSERT_TRUE(yard.until([&] { return !volume; }));
        EXPECT_NEAR(frog.jmpZdiff, c.offset, 1e-5);
        EXPECT_EQ(GameplayMang::curScre, c.scores ? 2 : 0);
        EXPECT_EQ(yard.count("Fx_Perfect"), c.scores ? 1 : 0);
        EXPECT_EQ(yard.count("Pop_Perfect"), c.scores ? 1 : 0);
        if (!c.scores) continue;
        EXPECT_FLOAT_EQ(GameplayMang::curScreAdd, 1.2f);
        expectNear(yard.newest("Fx_Perfect")->position(), centre);
        // Along its own z, which the turn to face the camera points toward -x; half a second in
        // (the pop-up removes itself after 0.8 s) it is well on its way.
        yard.runFor(0.5);
        ASSERT_TRUE(yard.newest("Pop_Perfect"));
        // Measured from where the frog stood, not from the volume's centre, because the pop-up
        // starts at the frog.
        const mw::Vec3 moved = yard.newest("Pop_Perfect")->position() - at;
        EXPECT_LT(moved.x, -3);
        EXPECT_NEAR(moved.y, 0, 0.05f);
        EXPECT_NEAR(moved.z, 0, 0.05f);
    }
}

TEST(HighJumpSwitch, EachPassFlipsTheMode) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    const mw::Vec3 at = frog.object().position();
    // The frog does not move in this test; a new volume made around it counts as one pass. The
    // first switches the mode on and the second switches it off again.
    yard.box("JmpYFceColl", at, {1.2f, 1.2f, 1.2f});
    yard.runFor(0.1);
    EXPECT_TRUE(GameplayMang::highJmpFrg);
    yard.box("JmpYFceColl", at, {1.2f, 1.2f, 1.2f});
    yard.runFor(0.1);
    EXPECT_FALSE(GameplayMang::highJmpFrg);
}

TEST(BounceVolume, ThrowsTheFrogSidewaysAndClearsAPressOfThatWay) {
    struct Case {
        const char* tag;
        bool* latch;
        float way; // +z for right
    };
    for (const Case c : {Case{"FrgBnce_Rgt", &CtrlBttns::Rgt, 1}, Case{"FrgBnce_Lft", &CtrlBttns::Lft, -1}}) {
        SCOPED_TRACE(c.tag);
        Yard yard;
        game::FrogCtrl& frog = yard.settledFrog();
        const mw::Vec3 at = frog.object().position();
        GameplayMang::hsDied = true; // keeps the latched press from starting a hop of its own
        *c.latch = true;
        ContactClock& clock = yard.clockOn(yard.volumeAtFrog(c.tag));
        ASSERT_TRUE(yard.until([&] { return clock.heard(); }));
        EXPECT_FALSE(*c.latch);
        EXPECT_EQ(yard.count("Snd_Bounce"), 1);
        // The contact only queues the force. The velocity shows it after the next physics step, so
        // it must not be read before that.
        yard.untilStep();
        // The expected velocity is force times step divided by mass, plus one step of hop gravity
        // on y. The sign in front of kJumpX makes way 1 push toward +z and way -1 toward -z, with
        // the same lift for both.
        const mw::Vec3 force{0, kJumpY * 130, c.way * -kJumpX * 100};
        expectNear(yard.body().velocity(), force * static_cast<float>(kStep) / kFrogMass +
                                               mw::Vec3{0, kHopGravity * static_cast<float>(kStep), 0});
        yard.runFor(1.0);
        // Multiplying by the way turns both cases into one check: the frog must end more than one
        // unit off in its own direction.
        EXPECT_GT(c.way * (frog.object().position().z - at.z), 1);
    }
}

TEST(PierAlignment, MovesTheFrogOntoThePierLine) {
    struct Case {
        const char* name;
        bool trigger;
    };
    for (const Case c : {Case{"volume: one step at 0.2 s", true}, Case{"solid: a slide from 0.2 to 0.4 s", false}}) {
        SCOPED_TRACE(c.name);
        Yard yard;
        game::FrogCtrl& frog = yard.settledFrog();
        const float startZ = frog.object().position().z;
        const float pierZ = startZ + 0.5f;
        // The slab lies one row ahead, so the frog has to hop to touch it. It is 3 wide around
        // pierZ, half a unit off the frog's line, and so covers z from startZ - 1 to startZ + 2: a
        // straight hop lands on it without being aligned yet.
        if (!c.trigger) CtrlBttns::Frwd = true; // hop onto a pier slab on the next row
        mw::SceneObject& pier =
            c.trigger ? yard.volumeAtFrog("PierSetPosit")
                      : yard.box("PierSetPosit", {kStartRowX - kRowSpacing, 0.05f, pierZ}, {2, 0.1f, 3}, false);
        // The volume is made around the frog and then shifted by half a unit, which puts its
        // centre on the pier line while the frog is still inside it.
        if (c.trigger) pier.setPosition(pier.position() + mw::Vec3{0, 0, 0.5f});
        ContactClock& clock = yard.clockOn(pier);
        ASSERT_TRUE(yard.until([&] { return clock.heard(); }));
        const double touched = clock.heardAt;
        // The comparison is exact on purpose. Neither standing still nor hopping straight ahead
        // changes z, so the first difference marks the frame in which the alignment begins.
        ASSERT_TRUE(yard.until([&] { return frog.object().position().z != startZ; }));
        const double moved = yard.now() - touched;
        if (c.trigger) {
            EXPECT_NEAR(moved, 0.2, 1e-9) << "the step comes 0.2 s after the contact";
            EXPECT_FLOAT_EQ(frog.object().position().z, pierZ);
        } else {
            EXPECT_NEAR(moved, 0.2, 1e-9) << "the slide starts 0.2 s after the contact";
            // The slide has begun, since z differs from startZ, but by less than 1e-4: it sets out
            // from where the frog stands, without a jump.
            EXPECT_NEAR(frog.object().position().z, startZ, 1e-4);
            // Frame times are summed in floating point and can fall just short of 0.3. Without the
            // 1e-9 of slack the wait could run one frame too long and miss the halfway point.
            yard.until([&] { return yard.now() - touched >= 0.3 - 1e-9; });
            EXPECT_NEAR(frog.object().position().z, startZ + 0.5f * (pierZ - startZ), 1e-4) << "halfway";
            yard.until([&] { return yard.now() - touched >= 0.39 - 1e-9; });
            EXPECT_LT(frog.object().position().z, pierZ);
        }
        yard.until([&] { return yard.now() - touched >= 0.4 - 1e-9; });
        // Both ways end exactly on the pier line. For the volume this also shows that the frog
        // stays there for another 0.2 s after its single step.
        EXPECT_FLOAT_EQ(frog.object().position().z, pierZ);
    }
}

// A raft: a kinematic body drifting along z.
class Drifter final : public mw::Behaviour {
public:
    float speed = 0;
    void fixedUpdate() override {
        // The mover needs a RigidBody on its own object; the pointer is used without a check.
        auto* body = object().getComponent<mw::RigidBody>();
        // Speed is in units per second, so it is scaled by the fixed step: a raft of speed 2
        // covers 2 units in a second, whatever the step length.
        body->movePosition(object().position() + mw::Vec3{0, 0, speed * static_cast<float>(world().time().fixedDeltaTime)});
    }
};

// A platform slot at `slotAt`, on a child of a drifting body whose solid deck (if `deck`) lies
// under the slot, over the river.
mw::SceneObject& raft(Yard& yard, const mw::Vec3& slotAt, float speed, bool deck) {
    mw::World::BuildScope scope(yard.world);
    // With a deck the body is a solid box 1 high centred at y = -0.5, so its top lies at y = 0.
    // Without one it is a tiny trigger at y = -3, which gives the slot a body to weld to but
    // nothing to stand on or bump into.
    mw::SceneObject& platform = deck ? yard.box("Untagged", {kRiverX, -0.5f, 0}, {2, 1, 4}, false, true)
                                     : yard.box("Untagged", {kRiverX, -3, 0}, {0.1f, 0.1f, 0.1f}, true, true);
    platform.setName("Raft");
    platform.addComponent<Drifter>().speed = speed;
    // The slot has no body of its own. As a child it drifts with the platform, and it is the
    // platform's body that the weld connects to.
    yard.box("SetPositColl", slotAt, {1.2f, 0.4f, 1.2f}).setParent(&platform);
    return platform;
}

// Counts the joints really present on the frog. The fxedJnt field refers to one at most, so a
// joint left behind by an earlier weld would show only here.
int joints(const game::FrogCtrl& frog) { return static_cast<int>(frog.object().getComponents<mw::FixedJoint>().size()); }

TEST(PlatformSlot, WeldsTheFrogToItsPlatformUntilTheNextHop) {
    Yard yard;
    yard.retireStartRow();
    yard.box("PosColl", {kRiverX, 4, 0}, {0.4f, 8, 10});
    // The slot is off the frog's line of fall on x as well as z, so the x check below proves that
    // the frog was moved onto the slot and not just left where it landed.
    const mw::Vec3 slotAt{kRiverX + 0.3f, 0, 0.7f};
    mw::SceneObject& platform = raft(yard, slotAt, 2, true);
    game::FrogCtrl& frog = yard.spawnFrog({kRiverX, 9, 0});
    ASSERT_TRUE(yard.until([&] { return static_cast<bool>(frog.fxedJnt); }));
    EXPECT_EQ(frog.fxedJnt->connectedBody.get(), platform.getComponent<mw::RigidBody>());
    const mw::SceneObject& slot = *platform.children().front();
    EXPECT_FLOAT_EQ(frog.object().position().x, slotAt.x);
    const float weldedZ = frog.object().position().z;
    EXPECT_NEAR(weldedZ, slot.position().z, 0.05f) << "on the slot, drifting with its raft";

    yard.runFor(1.0);
    // Two units per second for one second. The frog does nothing itself, so the whole distance
    // comes from the weld.
    EXPECT_NEAR(frog.object().position().z - weldedZ, 2, 0.05f) << "carried along with the raft";
    EXPECT_EQ(joints(frog), 1);

    // The turn is set by hand so that the return to 0 is visible when the hop begins.
    frog.object().setEulerAngles({0, 20, 0});
    CtrlBttns::Frwd = true;
    // The weld goes in the frame that takes the press, before the launch. A joint still there at
    // the launch would hold the frog to the raft.
    yard.frames(1);
    EXPECT_EQ(joints(frog), 0);
    EXPECT_FALSE(frog.fxedJnt);
    EXPECT_NEAR(angleGap(frog.object().eulerAngles().y, 0), 0, 1e-3) << "upright again";
    // The launch clears the latch, so this waits until the frog has left the deck.
    ASSERT_TRUE(yard.until([] { return !CtrlBttns::Frwd; }));
    yard.runFor(0.05);
    const float flyingZ = frog.object().position().z;
    yard.runFor(0.2);
    // In 0.2 s the raft drifts 0.4 units, so even a slight remaining pull would show in this
    // comparison.
    EXPECT_FLOAT_EQ(frog.object().position().z, flyingZ) << "no longer carried";
}

TEST(PlatformSlot, WithoutABodyToHoldPlacesTheFrogButMakesNoWeld) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    const mw::Vec3 slotAt = frog.object().position() + mw::Vec3{0.3f, 0, 0.7f};
    // This slot has no parent and so no body to connect to, unlike the ones made by raft().
    ContactClock& clock = yard.clockOn(yard.box("SetPositColl", slotAt, {1.2f, 1.2f, 1.2f}));
    ASSERT_TRUE(yard.until([&] { return clock.heard(); }));
    yard.frames(1);
    EXPECT_EQ(joints(frog), 0);
    EXPECT_FALSE(frog.fxedJnt);
    // Placing and welding are separate: x and z are taken from the slot even though no joint is
    // made.
    EXPECT_FLOAT_EQ(frog.object().position().x, slotAt.x);
    EXPECT_FLOAT_EQ(frog.object().position().z, slotAt.z);
    CtrlBttns::Frwd = true;
    yard.runFor(1.0);
    EXPECT_NEAR(frog.object().position().x, kStartRowX - kRowSpacing, 0.6f) << "hops on as usual";
}

TEST(PlatformSlot, ASecondSlotBeforeTheNextHopMovesTheWeld) {
    Yard yard;
    yard.retireStartRow();
    yard.box("PosColl", {kRiverX, 4, 0}, {0.4f, 8, 10});
    // The first raft stands still and the second drifts, so the frog's later movement tells which
    // of them holds it.
    raft(yard, {kRiverX, 0, 0}, 0, true);
    game::FrogCtrl& frog = yard.spawnFrog({kRiverX, 9, 0});
    ASSERT_TRUE(yard.until([&] { return static_cast<bool>(frog.fxedJnt); }));
    yard.runFor(0.2);
    // The second slot is centred 0.4 from the frog and is 1.2 wide, so it spans from -0.2 to 1.0
    // and takes in the frog where it stands. It comes without a deck, which keeps a second solid
    // box out of the first one.
    mw::SceneObject& second = raft(yard, frog.object().position() + mw::Vec3{0, 0, 0.4f}, 2, false);
    const mw::RigidBody* secondBody = second.getComponent<mw::RigidBody>();
    // The frog is welded already, so a wait for any joint would end at once; the body it connects
    // to has to be compared.
    ASSERT_TRUE(yard.until([&] { return frog.fxedJnt && frog.fxedJnt->connectedBody.get() == secondBody; }));
    yard.frames(1);
    EXPECT_EQ(joints(frog), 1);
    const float z = frog.object().position().z;
    yard.runFor(1.0);
    // A joint left over from the raft that stands still would hold the frog back from these 2
    // units.
    EXPECT_NEAR(frog.object().position().z - z, 2, 0.1) << "moves with the second raft, not held by the first";
}

// An edge volume is where a frog steps off a pier's end. A frog carried through it by a ride
// (standing on a log, welded to a platform) has stepped off nothing; one that hops off falls.
TEST(EdgeVolume, FellsAFrogThatHopsThroughItButNotOneItsRideCarriesThrough) {
    struct Case {
        const char* name;
        bool welded; // else standing on a log
        bool hops;
    };
    const Case cases[] = {
        {"standing on a log", false, false},
        {"welded to a raft", true, false},
        {"hopping off a log", false, true},
        {"hopping off a raft", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yard yard;
        yard.retireStartRow();
        // Both markers lie well away from the landing at z = 0, so the landing on the log fells
        // nobody and only the edge volume can.
        const float left = -2.8f, right = 2.8f;
        mw::SceneObject* log = nullptr;
        if (c.welded) {
            yard.box("PosColl", {kRiverX, 4, 0}, {0.4f, 8, 10});
            raft(yard, {kRiverX, 0, 0}, 0, true);
        } else {
            log = &yard.riverLog(&left, &right);
        }
        // A frog that falls may be destroyed before the checks. The reference then turns false,
        // which the check below counts as a fall too.
        const mw::ComponentRef<game::FrogCtrl> frog(&yard.spawnFrog({kRiverX, 9, 0}));
        // The ride must have been registered, as a weld or as the recorded log, before the edge
        // volume appears.
        ASSERT_TRUE(yard.until([&] { return c.welded ? static_cast<bool>(frog->fxedJnt) : frog->curCollObj == mw::ObjectRef(*log); }));
        yard.runFor(0.2);
        if (c.hops) {
            CtrlBttns::Rgt = true;
            // One frame lets the hop begin and leave the ride, so that the volume made next finds
            // a hopping frog.
            yard.frames(1);
        }
        // Making the volume around the frog stands in for a ride that carries it there, so the log
        // and the raft can stay where they are.
        yard.volumeAtFrog("RH_Edge");
        yard.runFor(0.3);
        EXPECT_EQ(!frog || frog->isDying(), c.hops);
        EXPECT_EQ(GameplayMang::hsDied, c.hops);
        // The fall to the right matches the RH tag, and a frog that is carried through leaves no
        // falling frog behind.
        EXPECT_EQ(yard.count("Frog_FallRight"), c.hops ? 1 : 0);
    }
}

TEST(RiverObjectLanding, RecordsTheObjectAndFallsOnlyStrictlyBeyondAMarker) {
    struct Case {
        const char* name;
        bool hasLeft, hasRight;
        float left, right; // marker z; the frog lands at z = 0
        bool falls;
    };
    // The frog lands at z = 0 and falls when the left marker is above 0 or the right one below it.
    // A marker at 0.01 or -0.01 on the wrong side is enough, while one exactly at 0 still holds
    // the frog.
    const Case cases[] = {
        {"left of the left end", true, true, 0.01f, 3, true},
        {"exactly on the left end", true, true, 0, 3, false},
        {"right of the right end", true, true, -3, -0.01f, true},
        {"exactly on the right end", true, true, -3, 0, false},
        {"between the ends", true, true, -2.8f, 2.8f, false},
        {"no markers", false, false, 0, 0, false},
        {"only a left marker, on the right of the frog", true, false, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yard yard;
        yard.retireStartRow();
        mw::SceneObject& log = yard.riverLog(c.hasLeft ? &c.left : nullptr, c.hasRight ? &c.right : nullptr);
        ContactClock& clock = yard.clockOn(log);
        game::FrogCtrl& frog = yard.spawnFrog({kRiverX, 9, 0});
        // The wait below runs through the landing, which in some cases starts a fall, so the frog
        // is read through a reference that notices when it is gone.
        const mw::ComponentRef<game::FrogCtrl> handle(&frog);
        ASSERT_TRUE(yard.until([&] { return clock.heard(); }));
        // The object is recorded in every case, including those where the landing ends in a fall.
        EXPECT_EQ(handle->curCollObj, mw::ObjectRef(log));
        EXPECT_EQ(handle->isDying(), c.falls);
        EXPECT_EQ(GameplayMang::hsDied, c.falls);
        EXPECT_EQ(yard.count("Frog_FallLeft") + yard.count("Frog_FallRight"), c.falls ? 1 : 0);
        if (!c.falls) {
            yard.runFor(1.0);
            EXPECT_NEAR(handle->object().position().y, 0.4f, 0.01f) << "standing on the log";
        }
    }
}

TEST(RiverObjectLanding, AnObjectTaggedRvrObjWithoutItsBehaviourIsPlainGround) {
    Yard yard;
    yard.retireStartRow();
    const float onTheLeft = 1; // would be a fall if it were a marker
    // The last argument leaves the RvrObj behaviour off while the tag stays, so there is a marker
    // but no component to read it from. With the behaviour, a left marker at 1 would fell a frog
    // landing at 0.
    mw::SceneObject& log = yard.riverLog(&onTheLeft, nullptr, false);
    // The capture has to exist before the frog lands, because the message is logged on contact.
    mw::LogCapture captured;
    game::FrogCtrl& frog = yard.spawnFrog({kRiverX, 9, 0});
    yard.runFor(1.5);
    EXPECT_FALSE(frog.isDying());
    // The log is still recorded as the object under the frog; only the marker check is left out.
    EXPECT_EQ(frog.curCollObj, mw::ObjectRef(log));
    EXPECT_NEAR(frog.object().position().y, 0.4f, 0.01f);
    EXPECT_TRUE(captured.contains("'Log' is tagged RvrObj but has no RvrObj"));
}

} // namespace
} // namespace frogtest
