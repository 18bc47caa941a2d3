/*
 * Checks when tweens end, and that handles stay usable afterwards: after the object is destroyed,
 * after killAll, and with options that make no sense. Tests start tweens on fixture objects, step
 * time, then ask the handles through running() and the whole set through count(). After a destroy
 * at least one frame is run before anything is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "TweenTestWorld.h"

namespace mw::test {
namespace {

using TweenLifetime = TweenTest;

TEST_F(TweenLifetime, ATweenDiesWithItsObject) {
    SceneObject& frog = make("Frog");
    SceneObject& leg = make("Leg", {}, &frog);
    SceneObject& log = make("Log");
    TweenHandle hop = tweens.moveBy(frog, {0, 1, 0});
    TweenHandle kick = tweens.rotateBy(leg, {1, 0, 0}).loop(Loop::Restart);
    TweenHandle later = tweens.scaleTo(leg, 2.0f).delay(5);
    tweens.moveTo(log, {9, 0, 0});
    run(0.3);
    // The count includes later, which is still waiting out its delay of 5.
    ASSERT_EQ(tweens.count(), 4u);

    frog.destroy();
    frames(2);
    EXPECT_FALSE(hop.running());
    EXPECT_FALSE(kick.running());
    EXPECT_FALSE(later.running());
    // Destroying the frog takes the leg and both its tweens along, the waiting one too. The one
    // left is the log's move.
    EXPECT_EQ(tweens.count(), 1u);
    hop.duration(3).kill(); // handles to dead tweens are harmless
}

TEST_F(TweenLifetime, AnObjectMadeWhereADestroyedOneWasStartsWithNoneOfItsTweens) {
    // Tweens and by-tween sums are kept by the object's slot, which a new object reuses.
    SceneObject& frog = make("Frog", {5, 0, 0});
    const ObjectId gone = frog.id();
    tweens.moveBy(frog, {0, 4, 0}).loop(Loop::Restart);
    tweens.scaleTo(frog, 3.0f).delay(0.5);
    run(0.3);
    frog.destroy();
    frames(1);

    SceneObject& car = make("Car", {0, 0, 2});
    // Without the same index the checks below would pass without testing reuse at all.
    ASSERT_EQ(car.id().index, gone.index) << "the fixture needs the slot to be reused";
    EXPECT_EQ(tweens.count(), 0u);
    TweenHandle drive = tweens.moveBy(car, {1, 0, 0}).duration(0.5).curve(Ease::Linear);
    run(1);
    EXPECT_EQ(car.localPosition(), Vec3(1, 0, 2)) << "from the car's own start, nothing of the frog's move";
    // The frog's scale tween had 0.2 of its delay left when the frog went, so a leftover would
    // have started during this run and changed the scale.
    EXPECT_EQ(car.localScale(), Vec3(1));
    EXPECT_FALSE(drive.running());

    TweenHandle spin = tweens.rotateBy(car, {0, 1, 0}).loop(Loop::Restart);
    TweenHandle grow = tweens.scaleTo(car, 2.0f);
    run(0.2);
    tweens.killAll(car);
    EXPECT_FALSE(spin.running());
    EXPECT_FALSE(grow.running());
}

TEST_F(TweenLifetime, ASubtreeColourTweenOutlivesAPartThatGoes) {
    SceneObject& frog = make("Frog");
    SceneObject& hat = make("Hat", {}, &frog);
    TestTint& skin = frog.addComponent<TestTint>();
    hat.addComponent<TestTint>();
    tweens.fadeTo(frog, 0.0f);
    run(0.2);
    // The fade was started on the frog, so losing one of the parts it tints must not stop it for
    // the skin.
    hat.destroy();
    run(0.8);
    EXPECT_EQ(skin.colour.a, 0.0f);
}

TEST_F(TweenLifetime, KillAllStopsEveryTweenOfOneObjectOnly) {
    SceneObject& frog = make("Frog");
    SceneObject& car = make("Car");
    tweens.moveTo(frog, {1, 0, 0});
    tweens.scaleBy(frog, 2.0f).delay(1);
    tweens.shake(frog, Vec3(1));
    TweenHandle drive = tweens.moveTo(car, {0, 0, 9});
    run(0.1);
    // Taken part way through both the move and the shake: killing must leave the frog right here,
    // neither jumping to the target nor taking back the shake's offset.
    const Vec3 frozen = frog.position();
    tweens.killAll(frog);
    EXPECT_EQ(tweens.count(), 1u);
    // Long enough to pass the scale's delay of 1, so a surviving scaleBy would show in localScale.
    run(2);
    EXPECT_EQ(frog.position(), frozen);
    EXPECT_EQ(frog.localScale(), Vec3(1));
    EXPECT_EQ(car.position(), Vec3(0, 0, 9));
    EXPECT_FALSE(drive.running());
}

TEST_F(TweenLifetime, AnEmptyHandleDoesNothing) {
    TweenHandle none;
    none.duration(1).delay(1).curve(Ease::Linear).loop(Loop::Restart).unscaledTime().onComplete([] {}).kill();
    EXPECT_FALSE(none.running());
}

TEST_F(TweenLifetime, BadOptionsAreReportedNamingTheObjectAndPlayedSafely) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> set;
        const char* message;
    };
    // Not a number needs its own row because every ordered comparison with it is false, so a check
    // for duration < 0 alone would let it through.
    const std::vector<Case> cases = {
        {"negative duration", [](TweenHandle& h) { h.duration(-1); }, "tween on 'Frog': duration -1"},
        {"duration not a number", [](TweenHandle& h) { h.duration(std::nan("")); }, "tween on 'Frog': duration nan"},
        {"negative delay", [](TweenHandle& h) { h.delay(-0.5); }, "tween on 'Frog': delay -0.5"},
        {"no loops", [](TweenHandle& h) { h.loop(Loop::Restart, 0); }, "tween on 'Frog': loop count 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& frog = make("Frog");
        LogCapture log;
        TweenHandle h = tweens.moveTo(frog, {1, 0, 0});
        c.set(h);
        EXPECT_TRUE(log.contains(c.message)) << (log.lines().empty() ? "nothing logged" : log.lines().back());
        // Just over the default second. A negative delay must not hold the tween back, and a loop
        // count of 0 must still play it to its target and end.
        run(1.01);
        EXPECT_EQ(frog.position(), Vec3(1, 0, 0));
        EXPECT_FALSE(h.running());
    }
}

// Tints without a component have no object to die with.
class LooseTint : public Tintable {
public:
    Color tint() const override { return {}; }
    void setTint(const Color&) override {}
};

TEST_F(TweenLifetime, ATintedPartThatIsNotAComponentIsRefused) {
    LooseTint loose;
    LogCapture log;
    // Refusal still returns a handle, one that is not running, so callers can chain options on it
    // as on an empty one.
    EXPECT_FALSE(tweens.fadeTo(loose, 0.0f).running());
    EXPECT_TRUE(log.contains("not a component"));
    EXPECT_EQ(tweens.count(), 0u);
}

} // namespace
} // namespace mw::test
