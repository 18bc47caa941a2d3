#pragma once
// A world stepped at 100 frames a second, and a tinted test part, for the tween tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace mw::test {

// Stands in for a renderer or interface element: it only keeps its colour.
class TestTint : public Component, public Tintable {
public:
    Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.01;

    World world;
    Tweens& tweens = world.subsystem<Tweens>();

    SceneObject& make(const std::string& name, const Vec3& position = Vec3(0), SceneObject* parent = nullptr) {
        SceneObject& o = world.createObject(name, parent);
        o.setLocalPosition(position);
        return o;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
};

inline void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

// Rotations compared by what they do to each axis, so q and -q count as the same.
inline void expectSameRotation(const Quat& actual, const Quat& expected, float tolerance = 1e-4f) {
    for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) expectNear(actual * axis, expected * axis, tolerance);
}

} // namespace mw::test
