/*
 * Checks when tweens start, move, repeat and finish. Most tests create objects with make(), chain
 * settings onto the returned handle and step the fixture's world with run() or frames(), then read
 * the object's transform and the handle. One test instead creates its tweens from inside a frame,
 * through a behaviour in a world of its own. Linear curves are used wherever a part-way value must
 * be exact, so the expected value is the distance times the share of the duration that has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TweenTestWorld.h"

namespace mw::test {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, DefaultsToOneSecondEasingOutExponentially) {
    SceneObject& frog = make("Frog");
    TweenHandle h = tweens.moveTo(frog, {10, 0, 0});

    run(0.5);
    EXPECT_NEAR(frog.position().x, 10 * (1 - 1.0f / 32), 1e-4f); // 1 - 2^(-10 t) at t = 0.5
    // That makes 0.99 s in all, one frame short of the default duration. The curve alone would end
    // at 1 - 2^-10, about 9.99, so the exact comparison after the last frame needs the tween to
    // land on the target itself.
    run(0.49);
    EXPECT_TRUE(h.running());
    EXPECT_LT(frog.position().x, 10.0f);
    run(0.01);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(frog.position(), Vec3(10, 0, 0));
}

TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
    SceneObject& frog = make("Frog");
    tweens.moveTo(frog, {10, 0, 0}).delay(0.5).curve(Ease::Linear);

    run(0.3);
    EXPECT_EQ(frog.position().x, 0.0f) << "nothing moves during the delay";
    frog.setPosition({4, 0, 0});
    // The first 0.2 s uses up the delay and the other 0.5 s is half the default duration: 4 + (10
    // - 4) / 2 = 7. A start value read when the tween was made would give 5.
    run(0.2 + 0.5);
    EXPECT_NEAR(frog.position().x, 7.0f, 1e-4f) << "half way from where it was when the delay ended";
}

TEST_F(TweenTiming, DurationZeroAppliesTheTargetOnTheFrameTheDelayEnds) {
    SceneObject& frog = make("Frog");
    int completions = 0;
    TweenHandle h = tweens.scaleTo(frog, 3.0f).duration(0).delay(0.05).onComplete([&] { ++completions; });

    // Four frames are 0.04 s, still inside the delay. The fifth reaches 0.05 s and must set the
    // scale, end the tween and run the callback, all in one frame.
    frames(4);
    EXPECT_EQ(frog.localScale(), Vec3(1));
    EXPECT_TRUE(h.running());
    frames(1);
    EXPECT_EQ(frog.localScale(), Vec3(3));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, DurationZeroWithoutDelayAppliesOnTheFirstFrame) {
    SceneObject& frog = make("Frog");
    tweens.moveLocalTo(frog, {0, 2, 0}).duration(0);
    frames(1);
    EXPECT_EQ(frog.localPosition(), Vec3(0, 2, 0));
}

// Makes a 0.2 s slide and a jump 0.2 s later from inside a frame: from its update, a
// scheduled call or its late update.
class FrameTweener final : public Behaviour {
public:
    enum class From { Update, ScheduledCall, LateUpdate } from = From::Update;
    // Set by the test to ask for one pair of tweens, and cleared once the request is taken up.
    bool armed = false;
    // Negative until make() has run, which is what the test's waiting loop looks for.
    double madeAt = -1;
    void update() override {
        if (!armed) return;
        if (from == From::Update) make();
        if (from == From::ScheduledCall) {
            // Disarmed here rather than left to make(), since another update before the call runs
            // would schedule it twice.
            armed = false;
            world().after(0, [this] { make(); }, object().ref());
        }
    }
    void lateUpdate() override {
        if (armed && from == From::LateUpdate) make();
    }

private:
    void make() {
        armed = false;
        madeAt = world().time().time;
        Tweens& tweens = world().subsystem<Tweens>();
        // The slide is held to X and the jump to Z, so both can run on one object and end at (10,
        // 0, 5) together.
        tweens.moveTo(object(), {10, 0, 0}, Axis::X).duration(0.2).curve(Ease::Linear);
        tweens.moveTo(object(), {0, 0, 5}, Axis::Z).duration(0).delay(0.2);
    }
};

TEST_F(TweenTiming, ATweenMadeDuringAFrameCountsFromThenAndLastsWhatItSays) {
    for (auto from : {FrameTweener::From::Update, FrameTweener::From::ScheduledCall, FrameTweener::From::LateUpdate}) {
        SCOPED_TRACE(int(from));
        World w;
        SceneObject& frog = w.createObject("Frog");
        auto& maker = frog.addComponent<FrameTweener>();
        maker.from = from;
        w.frame(kFrame);
        maker.armed = true;
        while (maker.madeAt < 0) w.frame(kFrame);
        EXPECT_EQ(frog.position(), Vec3(0)) << "nothing moves on the frame it was made";
        // Nineteen frames are 0.19 s of the 0.2 s slide: 10 * 0.19 / 0.2 = 9.5. Counting the frame
        // of creation as well would already give 10.
        for (int i = 0; i < 19; ++i) w.frame(kFrame);
        EXPECT_NEAR(w.time().time - maker.madeAt, 0.19, 1e-9);
        EXPECT_NEAR(frog.position().x, 9.5f, 1e-4f);
        EXPECT_EQ(frog.position().z, 0.0f) << "the jump is due 0.2 s after it was made";
        w.frame(kFrame);
        EXPECT_EQ(frog.position(), Vec3(10, 0, 5));
    }
}

struct LoopCase {
    std::string name;
    bool byTween;
    Loop mode;
    // One Restart cycle is a single pass, but one PingPong cycle is the way there and back, so it
    // takes two durations.
    int cycles;
    // (seconds since the start, expected x, still running)
    std::vector<std::tuple<double, float, bool>> checks;
};

TEST_F(TweenTiming, LoopsAndPingPongs) {
    // Each pass lasts the default 1 s. At 2.5 s the by-tween restart has added two whole passes
    // and half a third, 25, while a plain restart begins again from 0. At 3.5 s the endless
    // ping-pong is half way back on its second trip, at 5.
    const std::vector<LoopCase> cases = {
        {"restart twice", false, Loop::Restart, 2, {{0.5, 5, true}, {1.5, 5, true}, {2.0, 10, false}}},
        {"ping-pong once: there and back", false, Loop::PingPong, 1,
         {{0.5, 5, true}, {1.0, 10, true}, {1.25, 7.5f, true}, {2.0, 0, false}}},
        {"ping-pong for ever", false, Loop::PingPong, kForever, {{3.5, 5, true}, {10.0, 0, true}}},
        {"by-tween restarts keep adding", true, Loop::Restart, 3, {{0.5, 5, true}, {2.5, 25, true}, {3.0, 30, false}}},
        {"by-tween ping-pong comes back", true, Loop::PingPong, 1, {{1.0, 10, true}, {1.5, 5, true}, {2.0, 0, false}}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& frog = make(c.name);
        TweenHandle h = c.byTween ? tweens.moveBy(frog, {10, 0, 0}) : tweens.moveLocalTo(frog, {10, 0, 0});
        h.curve(Ease::Linear).loop(c.mode, c.cycles);
        double now = 0;
        for (const auto& [at, x, running] : c.checks) {
            // The listed times count from the start, so only the step since the last check is run.
            run(at - now);
            now = at;
            SCOPED_TRACE("at " + std::to_string(at) + " s");
            EXPECT_NEAR(frog.localPosition().x, x, 1e-3f);
            EXPECT_EQ(h.running(), running);
        }
        // The endless case is still running here, and the next case shares the same world.
        h.kill();
    }
}

TEST_F(TweenTiming, AnEndlessSpinKeepsTurning) {
    SceneObject& wheel = make("Wheel");
    TweenHandle h = tweens.rotateBy(wheel, {0, 1, 0}).curve(Ease::Linear).loop(Loop::Restart);

    // One unit of rotateBy is a whole turn per 1 s pass, so 10.25 s is ten turns and a quarter, 90
    // degrees.
    run(10.25);
    EXPECT_TRUE(h.running());
    expectSameRotation(wheel.localRotation(), quatFromEuler({0, 90, 0}));
}

TEST_F(TweenTiming, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    SceneObject& hud = make("Hud");
    SceneObject& frog = make("Frog");
    world.time().timeScale = 0;
    TweenHandle menu = tweens.moveLocalTo(hud, {0, 5, 0}).delay(0.2).unscaledTime();
    TweenHandle game = tweens.moveLocalTo(frog, {0, 5, 0}).delay(0.2);

    // Just enough for the 0.2 s delay and the default 1 s, so the unscaled tween ends while the
    // scaled one has not begun to move.
    run(1.2);
    EXPECT_EQ(hud.localPosition().y, 5.0f);
    EXPECT_FALSE(menu.running());
    EXPECT_EQ(frog.localPosition().y, 0.0f);
    EXPECT_TRUE(game.running());

    world.time().timeScale = 2;
    run(0.6);
    EXPECT_EQ(frog.localPosition().y, 5.0f) << "0.2 s delay and 1 s tween at double speed";
}

TEST_F(TweenTiming, OnCompleteRunsOnceAndATweenMadeThereMovesFromTheNextFrame) {
    SceneObject& frog = make("Frog");
    int completions = 0;
    tweens.scaleTo(frog, 1.1f).duration(0.1).curve(Ease::Linear).onComplete([&] {
        ++completions;
        tweens.scaleTo(frog, 1.0f).duration(0.1).curve(Ease::Linear);
    });

    // The tenth frame ends the first tween and runs the callback. The scale is still exactly 1.1
    // there, so the new tween takes its own ten frames, 11 to 20.
    frames(10);
    EXPECT_EQ(frog.localScale(), Vec3(1.1f));
    EXPECT_EQ(completions, 1);
    frames(9);
    EXPECT_GT(frog.localScale().x, 1.0f);
    frames(1);
    EXPECT_EQ(frog.localScale(), Vec3(1));
    EXPECT_EQ(completions, 1);
    // Finished tweens are dropped, including the one made in the callback.
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTiming, APulseMadeOfTwoTimedTweens) {
    SceneObject& coin = make("Coin");
    tweens.scaleTo(coin, {1.1f, 1.1f, 1.1f}).duration(0.1).curve(Ease::Linear);
    // The delay ends between frames 10 and 11, so the first tween reaches 1.1 before this one
    // takes over the scale. While it waits it leaves the running tween alone.
    tweens.scaleTo(coin, {1, 1, 1}).duration(0.1).delay(0.101).curve(Ease::Linear);

    run(0.1);
    EXPECT_EQ(coin.localScale(), Vec3(1.1f));
    run(0.15);
    EXPECT_EQ(coin.localScale(), Vec3(1));
}

TEST_F(TweenTiming, KilledAndReplacedTweensDoNotComplete) {
    SceneObject& frog = make("Frog");
    int completions = 0;
    tweens.moveTo(frog, {1, 0, 0}).onComplete([&] { ++completions; }).kill();
    tweens.moveTo(frog, {2, 0, 0}).onComplete([&] { ++completions; });
    // Takes over at 0.5 s, when the tween to 2 is only half done, so that one never completes. It
    // ends at 1.5 s, within the 2 s run.
    tweens.moveTo(frog, {3, 0, 0}).delay(0.5);
    run(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(frog.position(), Vec3(3, 0, 0));
}

} // namespace
} // namespace mw::test
