// Scene files reach the physics components and their fields by name.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/app/EngineComponents.h"

using namespace mw;
using namespace mwtest;

// Each component is added through its registered type and each field written through the FieldInfo
// found by name; the checks then read the C++ members directly. A name missing from the registry
// fails at the lookup, and a name bound to the wrong member fails in the reads at the end.
TEST(SceneFields, ComponentsAndFieldsAreFoundByTheirSceneNames) {
    registerEngineComponents();
    World world;
    World::BuildScope scope(world);
    SceneObject& log = world.createObject("Log");
    SceneObject& frog = world.createObject("Frog");
    // An empty string from FieldInfo::set means the write was taken. A failed ASSERT inside a
    // lambda leaves only the lambda, so one missing field doesn't keep the others from being
    // tried.
    auto set = [](Component& c, const char* field, FieldValue v) {
        const FieldInfo* f = c.type().field(field);
        ASSERT_NE(f, nullptr) << field;
        EXPECT_EQ(f->set(c, v), "") << field;
    };

    const TypeInfo* bodyType = ComponentRegistry::instance().find("RigidBody");
    const TypeInfo* boxType = ComponentRegistry::instance().find("BoxCollider");
    const TypeInfo* jointType = ComponentRegistry::instance().find("FixedJoint");
    ASSERT_TRUE(bodyType && boxType && jointType);

    // The cast holds because the component was made from the type registered as RigidBody.
    auto& logBody = static_cast<RigidBody&>(log.addComponent(*bodyType));
    set(logBody, "mass", 3.0);
    set(logBody, "drag", 0.5);
    set(logBody, "angularDrag", 0.25);
    set(logBody, "useGravity", false);
    set(logBody, "isKinematic", true);
    for (const char* f : {"freezePositionX", "freezePositionY", "freezePositionZ", "freezeRotationX",
                          "freezeRotationY", "freezeRotationZ"})
        set(logBody, f, true);
    auto& shape = static_cast<BoxCollider&>(log.addComponent(*boxType));
    set(shape, "center", Vec3(0, 1, 0));
    set(shape, "size", Vec3(3, 0.5f, 1));
    set(shape, "isTrigger", true);
    frog.addComponent(*bodyType);
    auto& joint = static_cast<FixedJoint&>(frog.addComponent(*jointType));
    set(joint, "connectedBody", ComponentHandle(&logBody));

    // 3, 0.5 and 0.25 have exact binary forms, so the doubles written above become floats without
    // rounding and can be compared with ==.
    EXPECT_EQ(logBody.mass, 3.0f);
    EXPECT_EQ(logBody.drag, 0.5f);
    EXPECT_EQ(logBody.angularDrag, 0.25f);
    EXPECT_FALSE(logBody.useGravity);
    EXPECT_TRUE(logBody.isKinematic);
    EXPECT_TRUE(logBody.freezePositionX && logBody.freezePositionY && logBody.freezePositionZ);
    EXPECT_TRUE(logBody.freezeRotationX && logBody.freezeRotationY && logBody.freezeRotationZ);
    EXPECT_EQ(shape.center, Vec3(0, 1, 0));
    EXPECT_EQ(shape.size, Vec3(3, 0.5f, 1));
    EXPECT_TRUE(shape.isTrigger);
    EXPECT_EQ(joint.connectedBody.get(), &logBody);
}
