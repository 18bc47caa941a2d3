/*
 * Checks what happens when several tweens drive the same object at once. By-tweens combine, adding
 * for moves and multiplying for scales, and also build on values that code sets in between.
 * To-tweens compete instead: the newer one takes the axes or colour parts it shares with the
 * older, at the moment its delay ends. Shakes ride on top of either and leave nothing behind. The
 * tests start tweens through the fixture, advance the world by seconds or frames, and compare the
 * resulting pose or colour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenTestWorld.h"

namespace mw::test {
namespace {

using TweenCombine = TweenTest;

// 0.8 * 1.2 = 0.96, so the x axis goes from 2 to 1.92. The overshoot of OutBack and the late start
// of the second tween must not show in the result.
TEST_F(TweenCombine, OverlappingScaleBysMultiplyToExactlyTheirProduct) {
    SceneObject& frog = make("Frog");
    const Vec3 start(2, 0.37f, 3.1f);
    frog.setLocalScale(start);
    tweens.scaleBy(frog, 0.8f).curve(Ease::OutBack);
    tweens.scaleBy(frog, 1.2f).duration(0.7).delay(0.2).curve(Ease::InOutSine);
    run(1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(frog.localScale()[i], start[i] * 0.96f) << "axis " << i;
}

// Y is not named and stays at 1, while X and Z go to 1 * 3.
TEST_F(TweenCombine, ScaleByOnNamedAxesKeepsTheOthers) {
    SceneObject& frog = make("Frog");
    tweens.scaleBy(frog, 3.0f, Axis::X | Axis::Z);
    run(1);
    EXPECT_EQ(frog.localScale(), Vec3(3, 1, 3));
}

// On x everything adds up: 0.1 + 1 + 2 + 100 = 103.1. On z it is 0.3 + 5 = 5.3. The to-tween is
// limited to Y, where both by-tweens add 0, so y ends at its target of 7 whatever the start was.
TEST_F(TweenCombine, MoveBysAddUpWithEachOtherAndWithCode) {
    SceneObject& frog = make("Frog", {0.1f, 0.2f, 0.3f});
    tweens.moveBy(frog, {1, 0, 0}).curve(Ease::Linear);
    tweens.moveBy(frog, {2, 0, 5}).duration(0.6).delay(0.3).curve(Ease::OutBounce);
    tweens.moveLocalTo(frog, {0, 7, 0}, Axis::Y);
    run(0.5);
    frog.setLocalPosition(frog.localPosition() + Vec3(100, 0, 0)); // a hop mid-way
    run(0.5);
    EXPECT_FLOAT_EQ(frog.localPosition().x, 103.1f);
    EXPECT_FLOAT_EQ(frog.localPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(frog.localPosition().z, 5.3f);
}

TEST_F(TweenCombine, ALoopingByTweenSharingItsSumAddsEachCycleOnceWithTheOther) {
    // At each cycle's end the loop's change is settled and the next cycle adds on top, while the
    // other by-tween on the same value keeps adding its own; read each frame and at the end.
    SceneObject& frog = make("Frog", {0.5f, 0, 0});
    tweens.moveBy(frog, {1, 0, 0}).duration(0.1).curve(Ease::Linear).loop(Loop::Restart, 3);
    tweens.moveBy(frog, {10, 0, 0}).duration(1.0).curve(Ease::Linear);
    for (int frame = 1; frame <= 100; ++frame) {
        frames(1);
        const double t = frame * kFrame;
        // At frame 25, t is 0.25: the loop has given 2.5 and the other tween 2.5, so x is 5.5.
        // Both branches meet at 3 when t is 0.3, so rounding there does no harm.
        const double loop = t >= 0.3 ? 3 : t * 10; // whole cycles and the running one's part
        EXPECT_NEAR(frog.localPosition().x, 0.5 + loop + 10 * t, 1e-4) << "at frame " << frame;
    }
    EXPECT_FLOAT_EQ(frog.localPosition().x, 13.5f);
}

TEST_F(TweenCombine, ALoopOfDurationZeroAddsItsChangeOnTopOfAValueSetBetweenItsCycles) {
    // One cycle a frame: a value set between two of them is the base the next cycle adds to.
    SceneObject& frog = make("Frog", {0.5f, 0, 0});
    tweens.moveBy(frog, {1, 0, 0}).duration(0).loop(Loop::Restart, 4);
    frames(2);
    EXPECT_FLOAT_EQ(frog.localPosition().x, 2.5f);
    frog.setLocalPosition({100, 0, 0});
    // Two of the four cycles are left, so x goes from 100 to 102; the third frame shows that
    // nothing is added once the loop is over.
    frames(3);
    EXPECT_FLOAT_EQ(frog.localPosition().x, 102.0f);
}

TEST_F(TweenCombine, ShakeAndMoveByTogetherEndAtTheMovedPlace) {
    SceneObject& frog = make("Frog", {1, 1, 1});
    tweens.shake(frog, {0.3f, 0.3f, 0.3f});
    tweens.moveBy(frog, {0, 0, 4}).duration(0.5);
    run(1);
    // An exact comparison, so even a rounding remainder of the shake would fail.
    EXPECT_EQ(frog.position(), Vec3(1, 1, 5));
}

TEST_F(TweenCombine, AShakeDuringAMoveToEndsExactlyWhereTheMoveEnds) {
    // Made in either order, ending together or the shake first: the move's value is the base
    // and the shake's jitter rides on it, so nothing of the shake is left behind.
    for (bool shakeFirst : {false, true}) {
        for (double shakeSeconds : {0.4, 0.3}) {
            SCOPED_TRACE(std::string(shakeFirst ? "shake made first, " : "move made first, ") +
                         std::to_string(shakeSeconds));
            // A fresh world for each combination, with a fixed seed so that the jitter repeats.
            World w;
            Tweens& t = w.subsystem<Tweens>();
            w.random().setSeed(3);
            SceneObject& camera = w.createObject("Camera");
            camera.setPosition({60, 30, 0});
            // The move drives X only. The shake also jitters y, which has to come back to exactly
            // 30 with no to-tween to put it there.
            const auto move = [&] { t.moveTo(camera, {117, 0, 0}, Axis::X).duration(0.4).curve(Ease::Linear); };
            const auto shake = [&] { t.shake(camera, {0.2f, 0.4f, 0}).duration(shakeSeconds).curve(Ease::Linear); };
            if (shakeFirst) shake();
            move();
            if (!shakeFirst) shake();
            for (int i = 0; i < 39; ++i) w.frame(kFrame);
            // After 39 frames the move is not done yet, so the next frame is the one that must
            // land exactly. In the 0.3 s case the shake has already ended by now and the move runs
            // on alone.
            EXPECT_NE(camera.position().x, 117.0f);
            w.frame(kFrame);
            EXPECT_EQ(camera.position(), Vec3(117, 30, 0));
        }
    }
}

TEST_F(TweenCombine, KillingAByTweenKeepsWhatItHadDone) {
    SceneObject& frog = make("Frog");
    TweenHandle half = tweens.moveBy(frog, {10, 0, 0}).curve(Ease::Linear);
    tweens.moveBy(frog, {0, 0, 1});
    run(0.5);
    // Killed halfway through a linear move of 10, so 5 stays, and the further second must not
    // change it. The second tween shares the position channel and still has to finish its own z.
    half.kill();
    run(1);
    EXPECT_NEAR(frog.position().x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(frog.position().z, 1.0f);
}

// One pairing of tweens on one object. olderSurvives is read just after the newer one starts,
// expectedPosition after both have had time to finish.
struct TakeOverCase {
    std::string name;
    std::function<TweenHandle(Tweens&, SceneObject&)> older;
    std::function<TweenHandle(Tweens&, SceneObject&)> newer; // starts 0.5 s in
    bool olderSurvives;
    Vec3 expectedPosition;
};

TEST_F(TweenCombine, ANewerToTweenTakesOverTheAxesItShares) {
    const std::vector<TakeOverCase> cases = {
        {"same axes: the older dies", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {1, 1, 1}); },
         [](Tweens& t, SceneObject& o) { return t.moveTo(o, {5, 5, 5}); }, false, {5, 5, 5}},
        {"local and world moves are one family", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {1, 1, 1}); },
         [](Tweens& t, SceneObject& o) { return t.moveLocalTo(o, {5, 5, 5}); }, false, {5, 5, 5}},
        {"overlap: the older keeps the rest", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {1, 1, 1}); },
         [](Tweens& t, SceneObject& o) { return t.moveTo(o, {5, 5, 5}, Axis::X); }, true, {5, 1, 1}},
        {"no shared axis: both run", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {1, 1, 1}, Axis::X); },
         [](Tweens& t, SceneObject& o) { return t.moveTo(o, {5, 5, 5}, Axis::Y | Axis::Z); }, true, {1, 5, 5}},
        {"another family: both run", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {1, 1, 1}); },
         [](Tweens& t, SceneObject& o) { return t.scaleTo(o, 5.0f); }, true, {1, 1, 1}},
        {"by-tweens take nothing over", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {1, 1, 1}); },
         [](Tweens& t, SceneObject& o) { return t.moveBy(o, {5, 0, 0}).duration(0.1); }, true, {1, 1, 1}},
    };
    for (const TakeOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, so tweens of earlier cases cannot interfere.
        SceneObject& o = make(c.name);
        TweenHandle older = c.older(tweens, o);
        c.newer(tweens, o).delay(0.5);
        // 0.49 s and then 0.02 s more put the two checks on either side of the 0.5 s delay.
        run(0.49);
        EXPECT_TRUE(older.running()) << "a newer tween takes over only when its delay ends";
        run(0.02);
        EXPECT_EQ(older.running(), c.olderSurvives);
        run(1.5);
        expectNear(o.position(), c.expectedPosition);
    }
}

TEST_F(TweenCombine, ANewerColourTweenTakesOverOnlyThePartsItShares) {
    SceneObject& frog = make("Frog");
    SceneObject& eye = make("Eye", {}, &frog);
    TestTint& skin = frog.addComponent<TestTint>();
    TestTint& iris = eye.addComponent<TestTint>();
    // Started on the parent, this also drives the eye below it. It therefore has two parts to
    // lose, and keeps running while the skin is still its own.
    TweenHandle whole = tweens.colorTo(frog, {1, 0, 0, 1});
    tweens.colorTo(iris, {0, 0, 1, 1}).delay(0.3);
    tweens.fadeTo(iris, 0.5f).delay(0.3);
    run(0.5);
    EXPECT_TRUE(whole.running());
    run(1);
    // The alpha of 0.8 shows that colorTo leaves alpha alone even though its target says 1. That
    // is why a colour tween and a fade can share the iris below without one ending the other.
    EXPECT_EQ(skin.colour, (Color{1, 0, 0, 0.8f}));
    EXPECT_EQ(iris.colour, (Color{0, 0, 1, 0.5f}));

    // When the newer one covers every part the older drove, the older dies.
    TweenHandle older = tweens.colorTo(iris, {1, 1, 1, 1});
    // Aimed at the object this time, while the older tween was aimed at the component: both reach
    // the same iris, so the older one has nothing left to drive.
    tweens.colorTo(eye, {0, 1, 0, 1}).delay(0.2);
    run(0.3);
    EXPECT_FALSE(older.running());
}

} // namespace
} // namespace mw::test
