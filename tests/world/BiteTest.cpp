// The crocodile's bite: when it comes, whom it eats, what it leaves, and its trigger, which
// bites only while a bite's jaw moves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "WorldKit.h"
#include "frog/CtrlBttns.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/Preferences.h"
#include "play/GameplayMang.h"

namespace worldtest {
namespace {

using game::GameplayMang;
using River = Yard::River;

game::RvrObj& crocodile(Yard& yard, const mw::Vec3& at = {0, -0.5f, 0}) {
    return yard.river({.croc = true, .at = at});
}

// Frames until the jaw starts to move; the game time it did, since the stage started.
double untilJawMoves(Yard& yard, game::RvrObj& croc, double seconds = 14) {
    if (!yard.until([&] { return croc.croc_MthIsOpn; }, seconds)) return -1;
    return yard.sinceStart();
}

bool gone(const mw::ComponentRef<game::FrogCtrl>& frog) { return !frog || frog->object().destroying(); }

// The jaw's opening, in degrees, about its own x.
float jawAngle(const game::RvrObj& croc) {
    const mw::Quat q = croc.croc_Moth->localRotation();
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(q.w))));
}

TEST(CrocodileMouth, FirstOpensAt1075Or1175Or1275SecondsThenTenToTwelveApart) {
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Yard yard;
        yard.world.random().setSeed(seed);
        game::RvrObj& croc = crocodile(yard);
        const double first = untilJawMoves(yard, croc);
        const double whole = std::round(first - 0.75);
        EXPECT_NEAR(first, whole + 0.75, kFrame + 1e-6);
        EXPECT_GE(whole, 10);
        EXPECT_LE(whole, 12);
        firsts.insert(static_cast<int>(whole));
        yard.runFor(1.1);
        EXPECT_FALSE(croc.croc_MthIsOpn) << "disarmed once the jaw has shut";
        const double second = untilJawMoves(yard, croc);
        const double gap = std::round(second - first);
        EXPECT_NEAR(second - first, gap, kFrame + 1e-6);
        EXPECT_GE(gap, 10);
        EXPECT_LE(gap, 12);
    }
    EXPECT_GE(firsts.size(), 2u);
}

TEST(CrocodileBite, EatsTheFrogStandingOnItAsTheJawStartsToOpenAndRaisesOneDeath) {
    Yard yard;
    yard.watch({"SwallowedFrog", "DeathHead", "Snd_Scream", "Snd_Crunch"});
    game::RvrObj& croc = crocodile(yard);
    const mw::ComponentRef<game::FrogCtrl> frog(&yard.frogOn(croc.object()));
    ASSERT_GE(untilJawMoves(yard, croc), 0);
    const double bite = yard.now();
    const mw::Vec3 mouth = croc.croc_DethPosit->position(); // the jaw is still shut
    EXPECT_TRUE(gone(frog));
    EXPECT_TRUE(GameplayMang::hsDied);
    ASSERT_EQ(yard.appeared("SwallowedFrog").size(), 1u);
    ASSERT_EQ(yard.appeared("Snd_Scream").size(), 1u);
    const mw::ObjectRef swallowed = yard.appeared("SwallowedFrog")[0].object;
    EXPECT_EQ(swallowed->parent(), &croc.object());
    EXPECT_EQ(swallowed, croc.thsCrocFrg);
    GameplayMang::hsDied = false;

    yard.runFor(0.8);
    EXPECT_NEAR(jawAngle(croc), 50.4f, 0.5f) << "fully open";
    EXPECT_LT(glm::length(swallowed->position() - mouth), 1e-3f) << "pulled in 0.3 s to where the mouth was";
    yard.runFor(0.25);
    EXPECT_LT(jawAngle(croc), 0.5f) << "shut at 1.0 s";
    const auto heads = yard.appeared("DeathHead");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].at - bite, 1.0, kFrame + 1e-6);
    // Where the mouth is as the jaw closes, 2 above.
    EXPECT_LT(glm::length(heads[0].object->position() - (mouth + mw::Vec3(0, 2, 0))), 0.1f);
    EXPECT_EQ(yard.appeared("Snd_Crunch").size(), 1u);
    yard.runFor(0.2);
    EXPECT_FALSE(swallowed) << "gone at 1.2 s";
    yard.runFor(2);
    EXPECT_FALSE(GameplayMang::hsDied) << "one death a bite";
}

// The three quarters of a second between the mouth timer and the bite are the player's warning:
// the jaw snaps three times and is shut again when the bite comes, on time.
TEST(CrocodileBite, TheJawSnapsThreeTimesInTheThreeQuartersOfASecondBeforeTheBite) {
    Yard yard;
    game::RvrObj& croc = crocodile(yard);
    const mw::ComponentRef<game::FrogCtrl> frog(&yard.frogOn(croc.object()));
    ASSERT_TRUE(yard.until([&] { return croc.crocMthTmr > 0; }, 2));
    ASSERT_TRUE(yard.until([&] { return croc.crocMthTmr == 0; }, 14)) << "the mouth timer fired";
    const double fired = yard.now();
    float widest = 0, last = 0;
    int snaps = 0;
    bool opening = false;
    while (!croc.croc_MthIsOpn && yard.now() - fired < 1) {
        EXPECT_FALSE(gone(frog)) << "not bitten before the bite";
        const float angle = jawAngle(croc);
        if (angle > last) opening = true;
        if (angle < last && opening) {
            ++snaps;
            opening = false;
        }
        widest = std::max(widest, angle);
        last = angle;
        yard.frames(1);
    }
    ASSERT_TRUE(croc.croc_MthIsOpn);
    EXPECT_NEAR(yard.now() - fired, 0.75, kFrame + 1e-6) << "the bite comes when it did without the warning";
    EXPECT_EQ(snaps, 3);
    EXPECT_NEAR(widest, 20.2f, 1.5f);
    EXPECT_LT(last, 0.01f) << "shut again before the bite begins";
    EXPECT_TRUE(gone(frog));
}

TEST(CrocodileBite, SparesAFrogThatHoppedOffBeforeAndOneOnALogElsewhere) {
    for (const bool onLog : {false, true}) {
        SCOPED_TRACE(onLog ? "on a log" : "hopped off");
        Yard yard;
        game::RvrObj& croc = crocodile(yard);
        game::RvrObj& log = yard.river({.at = {0, -0.5f, 15}});
        const mw::ComponentRef<game::FrogCtrl> frog(&yard.frogOn(onLog ? log.object() : croc.object()));
        ASSERT_TRUE(yard.until([&] { return croc.crocMthTmr == 0 && yard.sinceStart() > 5; }, 14));
        if (!onLog) game::CtrlBttns::Frwd = true; // a hop begins before the jaw moves
        ASSERT_GE(untilJawMoves(yard, croc), 0);
        EXPECT_FALSE(gone(frog));
        EXPECT_FALSE(GameplayMang::hsDied);
        EXPECT_EQ(yard.count("SwallowedFrog"), 0);
    }
}

TEST(CrocodileBite, SparesAFrogThatIsAlreadyDying) {
    Yard yard;
    game::RvrObj& croc = crocodile(yard);
    game::FrogCtrl& frog = yard.frogOn(croc.object());
    const mw::ComponentRef<game::FrogCtrl> ref(&frog);
    mw::SceneObject& car = yard.world.createObject("Car");
    car.setTag("Car");
    car.setPosition(frog.object().position());
    auto& volume = car.addComponent<mw::BoxCollider>();
    volume.size = {1.2f, 1.2f, 1.2f};
    volume.isTrigger = true;
    ASSERT_TRUE(yard.until([&] { return ref->isDying(); }, 1));
    GameplayMang::hsDied = false;
    croc.CrocBiteSeq();
    EXPECT_FALSE(GameplayMang::hsDied);
    EXPECT_FALSE(ref->object().destroying()) << "it dies its own death, which keeps it a second";
    EXPECT_EQ(yard.count("SwallowedFrog"), 0);
}

// Slides a frog that stands on the crocodile into its jaw's trigger volume.
void walkIntoTheJaw(game::FrogCtrl& frog) {
    const mw::Vec3 p = frog.object().position();
    frog.object().setPosition({p.x, p.y, p.z + 2.3f});
}

TEST(CrocodileTrigger, BitesOnlyWhileABitesJawMoves) {
    struct Case {
        const char* name;
        double afterJaw; // when the frog comes onto the crocodile, from its first jaw move; < 0: before it
        bool eaten;
    };
    for (const Case& c : {Case{"before the first bite", -1, false}, Case{"while the jaw moves", 0.2, true},
                          Case{"once it has shut", 1.05, false}}) {
        SCOPED_TRACE(c.name);
        Yard yard;
        game::RvrObj& croc = crocodile(yard);
        game::FrogCtrl& parked = yard.parkedFrog();
        const mw::ComponentRef<game::FrogCtrl> frog(&parked);
        if (c.afterJaw >= 0) {
            ASSERT_GE(untilJawMoves(yard, croc), 0); // nobody on it: a bite of the air
            yard.runFor(c.afterJaw - 0.1);
        } else {
            yard.runFor(5);
        }
        yard.putDown(parked, croc.object());
        const bool armed = croc.croc_MthIsOpn;
        walkIntoTheJaw(parked);
        yard.frames(3);
        EXPECT_EQ(gone(frog), c.eaten);
        EXPECT_EQ(GameplayMang::hsDied, c.eaten);
        EXPECT_EQ(armed, c.eaten);
    }
}

// The stage manager's frame takes a bite's death before the goal noticed in the same frame.
TEST(CrocodileBite, TheLastLifeLostInTheFrameOfTheLastGoalEndsTheGameOtherwiseTheGoalClears) {
    for (const int lives : {1, 2}) {
        SCOPED_TRACE(lives);
        Yard yard("FrogStage");
        yard.runFor(8); // the first frog is in play
        game::RvrObj& croc = crocodile(yard, {40, -0.5f, 0});
        yard.frames(1);
        mw::SceneObject* player = yard.world.findWithTag("Player");
        ASSERT_TRUE(player);
        player->getComponent<game::FrogCtrl>()->curCollObj = croc.object();
        GameplayMang::lvesCnt = lives;
        GameplayMang::curGoalCnt = 3;
        GameplayMang::hsRechedGoal = true;
        croc.CrocBiteSeq();
        ASSERT_TRUE(GameplayMang::hsDied);
        yard.frames(1);
        EXPECT_EQ(GameplayMang::lvesCnt, lives - 1);
        EXPECT_EQ(GameplayMang::curGoalCnt, 4);
        EXPECT_FALSE(GameplayMang::gameIsActv);
        EXPECT_EQ(mw::prefs(yard.world).getInt("FrogStageUnlocked"), lives > 1 ? 1 : 0) << "only a clear unlocks";
    }
}

} // namespace
} // namespace worldtest
