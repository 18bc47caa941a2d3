// Leaving out a world-space write that would change nothing: positionWouldStay must say
// "stays" exactly when setPosition would leave the local position bit for bit as it is, and
// setPositionUnlessThere must leave the object as setPosition would, under any parent.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/PoseWrites.h"
#include "platform/core/World.h"

using namespace mw;

namespace {

bool sameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

TEST(PoseWrites, AWriteIsLeftOutOnlyWhenSetPositionWouldLeaveTheLocalPositionAsItIs) {
    struct Case {
        const char* what;
        bool underParent;
        Vec3 local;      // the object's local position before
        bool writeFirst; // write `target` once first, then ask about writing it again
        Vec3 target;     // the world position asked about; under a parent, 0 means its own
    };
    const Case cases[] = {
        {"a root asked for its own position", false, {1, 2, 3}, false, {1, 2, 3}},
        {"a root asked for a point a hair away", false, {1, 2, 3}, false, {1, 2, 3.0000005f}},
        {"a root at 0 asked for -0 (the same value, other bits)", false, {0, 0, 0}, false, {-0.0f, 0, 0}},
        {"a child asked again for what it was just given", true, {0.3f, 0.7f, -1.1f}, true, {12.345f, 6.5f, -3.25f}},
        {"a child asked for another point", true, {0.3f, 0.7f, -1.1f}, false, {40, 27, 0.5f}},
        {"a child asked for its own world position", true, {0.3f, 0.7f, -1.1f}, false, {0, 0, 0}},
        {"a child asked for a point a hair off its own", true, {0.3f, 0.7f, -1.1f}, true, {8.0f, 1.0f, 2.0000002f}},
    };
    int stays = 0, moves = 0;
    for (const Case& c : cases) {
        World world;
        auto make = [&](const char* name) -> SceneObject& {
            SceneObject& parent = world.createObject("parent");
            parent.setPosition({5, -2, 7});
            parent.setEulerAngles({30, -90, 10});
            parent.setLocalScale({2, 1.5f, 0.5f});
            SceneObject& o = world.createObject(name, c.underParent ? &parent : nullptr);
            o.setLocalPosition(c.local);
            return o;
        };
        SceneObject& plain = make("plain");     // always written
        SceneObject& guarded = make("guarded"); // written unless there
        Vec3 target = c.target;
        if (c.underParent && !c.writeFirst && target == Vec3(0)) target = plain.position();
        if (c.writeFirst) {
            plain.setPosition(target);
            guarded.setPosition(target);
        }
        const Vec3 before = plain.localPosition();

        const bool predicted = positionWouldStay(guarded, target);
        const std::uint64_t version = guarded.poseVersion();
        const bool wrote = setPositionUnlessThere(guarded, target);
        plain.setPosition(target);
        const bool stayed = sameBits(before, plain.localPosition());

        EXPECT_EQ(predicted, stayed) << c.what;
        EXPECT_TRUE(sameBits(guarded.localPosition(), plain.localPosition())) << c.what;
        EXPECT_TRUE(sameBits(guarded.position(), plain.position())) << c.what;
        if (!wrote) {
            EXPECT_TRUE(stayed) << c.what << ": left out a write that would have moved it";
            EXPECT_EQ(guarded.poseVersion(), version) << c.what;
        }
        (stayed ? stays : moves)++;
    }
    EXPECT_GT(stays, 0);
    EXPECT_GT(moves, 0);
}

} // namespace
