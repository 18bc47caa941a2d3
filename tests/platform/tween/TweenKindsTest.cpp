/*
 * Checks what each kind of tween does to an object: move, scale, rotate, shake and tint. Tests
 * build objects with the fixture's make, start tweens through its tweens member, step time with
 * run or frames, and compare the result with a value worked out by hand. No test here sets a
 * duration, so they lean on a default of one second: run(1) finishes a tween and run(0.5) stops at
 * its middle. Where a value is checked at the middle, the curve is linear, so that half the time
 * is half the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TweenTestWorld.h"

namespace mw::test {
namespace {

using TweenKinds = TweenTest;

// One row of the partial axis test. read and write work in the same space as the tween that start
// makes, so the loop can treat positions, scales and Euler angles alike.
struct AxisCase {
    std::string name;
    std::function<TweenHandle(Tweens&, SceneObject&)> start; // drives x only, to 30
    std::function<Vec3(const SceneObject&)> read;
    std::function<void(SceneObject&, const Vec3&)> write;
};

TEST_F(TweenKinds, PartialAxisToTweensLeaveTheOtherAxesToCode) {
    // The -1 targets lie on axes outside the mask, so a tween that ignored the mask would drag y
    // or z towards -1. scaleTo takes a single number, so there it is the 30 that would leak.
    const std::vector<AxisCase> cases = {
        {"move to", [](Tweens& t, SceneObject& o) { return t.moveTo(o, {30, -1, -1}, Axis::X); },
         [](const SceneObject& o) { return o.position(); }, [](SceneObject& o, const Vec3& v) { o.setPosition(v); }},
        {"move local to", [](Tweens& t, SceneObject& o) { return t.moveLocalTo(o, {30, -1, -1}, Axis::X); },
         [](const SceneObject& o) { return o.localPosition(); },
         [](SceneObject& o, const Vec3& v) { o.setLocalPosition(v); }},
        {"scale to", [](Tweens& t, SceneObject& o) { return t.scaleTo(o, 30.0f, Axis::X); },
         [](const SceneObject& o) { return o.localScale(); }, [](SceneObject& o, const Vec3& v) { o.setLocalScale(v); }},
        {"rotate to", [](Tweens& t, SceneObject& o) { return t.rotateTo(o, {30, -1, -1}, Axis::X); },
         [](const SceneObject& o) { return o.localEulerAngles(); },
         [](SceneObject& o, const Vec3& v) { o.setLocalEulerAngles(v); }},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = make(c.name);
        c.write(o, {2, 3, 4});
        c.start(tweens, o);
        run(0.5);
        // Code moves y half way through; the tween must not put it back.
        Vec3 v = c.read(o);
        v.y = 40;
        // x and z go back as just read. At the end x is 30 from the tween, y is 40 from here and z
        // is still the 4 written before the start.
        c.write(o, v);
        run(0.5);
        expectNear(c.read(o), {30, 40, 4}, 1e-3f);
    }
}

TEST_F(TweenKinds, MoveByGoesAlongTheObjectsOwnAxes) {
    SceneObject& parent = make("Parent", {1, 2, 3});
    parent.setLocalEulerAngles({0, 0, 90});
    // Adding the offset to the local position would carry the child twice as far in the world
    // under this scale. The expected distances are 1 and 2 world units with or without the parent.
    parent.setLocalScale(Vec3(2));
    struct Case {
        std::string name;
        SceneObject* parent;
    };
    for (const Case& c : std::vector<Case>{{"a root", nullptr}, {"a child of a turned, scaled parent", &parent}}) {
        SCOPED_TRACE(c.name);
        SceneObject& frog = make("Frog", {0, 0, 0}, c.parent);
        frog.setLocalEulerAngles({0, 90, 0});
        const Vec3 start = frog.position();
        const Vec3 forward = frog.forward();
        const Vec3 up = frog.up();
        tweens.moveBy(frog, {0, 1, 2}); // 1 up, 2 forward, in world units
        run(1);
        expectNear(frog.position(), start + up + 2.0f * forward);
    }
}

TEST_F(TweenKinds, MoveByOnARootTurnedAboutYGoesAlongWorldX) {
    SceneObject& frog = make("Frog", {1, 0, 0});
    frog.setLocalEulerAngles({0, 90, 0});
    // The quarter turn about y points the frog's own z along world x, so 2 forward takes x from 1
    // to 3. The numbers are fixed here, so a wrong forward() cannot hide a wrong move.
    tweens.moveBy(frog, {0, 0, 2});
    run(1);
    expectNear(frog.position(), {3, 0, 0});
}

TEST_F(TweenKinds, RotateByCountsWholeTurnsAboutOwnAxes) {
    struct Case {
        std::string name;
        Vec3 startEuler;
        // In turns, not degrees: 0.25 is 90 degrees, and 2.5 is 900, which ends at 180.
        Vec3 turns;
        Quat expected;
    };
    // A turn multiplied on the right of the start rotation goes about the object's own x; on the
    // left it would go about the parent's.
    const Quat tilted = quatFromEuler({0, 0, 90});
    const std::vector<Case> cases = {
        {"a quarter turn about y", {0, 0, 0}, {0, 0.25f, 0}, quatFromEuler({0, 90, 0})},
        {"a whole turn comes back", {10, 20, 30}, {0, 1, 0}, quatFromEuler({10, 20, 30})},
        {"two and a half turns", {0, 0, 0}, {0, 2.5f, 0}, quatFromEuler({0, 180, 0})},
        {"about its own x after a tilt", {0, 0, 90}, {0.25f, 0, 0}, tilted * quatFromEuler({90, 0, 0})},
        {"backwards", {0, 0, 0}, {0, -0.25f, 0}, quatFromEuler({0, 270, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = make(c.name);
        o.setLocalEulerAngles(c.startEuler);
        tweens.rotateBy(o, c.turns).curve(Ease::InOutSine);
        run(1);
        expectSameRotation(o.localRotation(), c.expected);
    }
}

TEST_F(TweenKinds, RotateToTakesTheShortWayRound) {
    SceneObject& o = make("Door");
    o.setLocalEulerAngles({0, 350, 0});
    // The short way from 350 to 10 is 20 degrees up through 360, so the middle is 0. Blending the
    // plain numbers would give 180 there.
    tweens.rotateTo(o, {0, 10, 0}).curve(Ease::Linear);
    run(0.5);
    EXPECT_NEAR(o.localEulerAngles().y, 0.0f, 1e-3f);
    run(0.5);
    EXPECT_NEAR(o.localEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenKinds, ShakeStaysWithinItsAmountAlongItsParentsAxesAndEndsWhereItBegan) {
    // The lower bound on furthest depends on the random offsets, so the seed is fixed to make them
    // repeat.
    world.random().setSeed(7);
    SceneObject& rig = make("Rig", {1, 2, 3});
    rig.setLocalEulerAngles({0, 90, 0}); // the rig's x is world -z
    SceneObject& camera = make("Camera", {0, 0, 0}, &rig);
    camera.setLocalEulerAngles({35, -90, 0}); // the camera's own axes point elsewhere again
    const Vec3 start = camera.position();
    tweens.shake(camera, {0.5f, 0, 0}).curve(Ease::Linear);

    float furthest = 0;
    // Stops one frame short of the end, which is checked on its own below. At i = 50 the allowed
    // reach is 0.5 * (1 - 0.5) = 0.25.
    for (int i = 0; i < 99; ++i) {
        frames(1);
        const Vec3 off = camera.position() - start;
        EXPECT_NEAR(off.x, 0.0f, 1e-5f);
        EXPECT_NEAR(off.y, 0.0f, 1e-5f);
        // The reach fades with the curve: linear here, from the frame after the shake was made.
        EXPECT_LE(std::abs(off.z), 0.5f * (1 - i / 100.0f) + 1e-5f) << "frame " << i + 1;
        furthest = std::max(furthest, std::abs(off.z));
    }
    // A shake that never moved the camera would pass all the upper bounds, so this asks for real
    // movement.
    EXPECT_GT(furthest, 0.2f);
    frames(1);
    EXPECT_EQ(camera.position(), start);
}

TEST_F(TweenKinds, ColourAndFadeReachEveryTintedPartOfTheSubtree) {
    SceneObject& frog = make("Frog");
    SceneObject& body = make("Body", {}, &frog);
    SceneObject& eye = make("Eye", {}, &body);
    // Parts sit at three depths, two of them on one object, so a search that stops at direct
    // children or at the first part of an object would miss one.
    std::vector<TestTint*> parts = {&frog.addComponent<TestTint>(), &body.addComponent<TestTint>(),
                                    &eye.addComponent<TestTint>(), &eye.addComponent<TestTint>()};
    tweens.colorTo(frog, {1, 0, 0, 0.1f});
    tweens.fadeTo(frog, 0.25f);
    run(1);
    for (TestTint* p : parts) {
        const Color expected{1, 0, 0, 0.25f}; // colour leaves alpha to the fade
        EXPECT_EQ(p->colour, expected);
    }
}

// A frog fading out keeps the death head hidden inside it as it is, for when it is let go.
TEST_F(TweenKinds, AFadeLeavesThePartsOfHiddenChildrenAlone) {
    SceneObject& frog = make("Frog");
    SceneObject& body = make("Body", {}, &frog);
    SceneObject& head = make("DeathHead", {}, &frog);
    SceneObject& face = make("Face", {}, &head);
    TestTint& shown = body.addComponent<TestTint>();
    TestTint& kept = face.addComponent<TestTint>();
    const Color before = kept.colour;
    // Hidden before the fade starts and shown again half way. The face itself is never switched
    // off, only its parent, and it must stay out of the fade even once it is visible again.
    head.setActive(false);
    tweens.fadeTo(frog, 0.0f).curve(Ease::Linear);
    run(0.5);
    head.setActive(true);
    run(0.6);
    EXPECT_EQ(shown.colour.a, 0.0f);
    EXPECT_EQ(kept.colour, before);
}

TEST_F(TweenKinds, OnePartTweensLeaveTheOtherPartsAlone) {
    SceneObject& lamp = make("Lamp");
    TestTint& light = lamp.addComponent<TestTint>();
    TestTint& shade = lamp.addComponent<TestTint>();
    const Color before = shade.colour;
    tweens.colorTo(light, {0, 1, 0, 1}).curve(Ease::Linear);
    tweens.fadeTo(light, 0.0f).curve(Ease::Linear);
    run(0.5);
    EXPECT_NEAR(light.colour.g, 0.7f, 1e-5f); // half way from 0.4
    EXPECT_NEAR(light.colour.a, 0.4f, 1e-5f); // half way from 0.8
    run(0.5);
    EXPECT_EQ(light.colour, (Color{0, 1, 0, 0}));
    EXPECT_EQ(shade.colour, before);
}

} // namespace
} // namespace mw::test
