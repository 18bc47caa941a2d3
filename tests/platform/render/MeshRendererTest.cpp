// Mesh renderers: swapping whole materials, and primitives named wrongly in a scene.
#include <gtest/gtest.h>

#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace {

using mw::Material;
using mw::MeshRenderer;
using mw::Primitive;

// Exercises MeshRenderer without drawing: setting and restoring a whole material, when a tint
// counts as blended, and how a primitive's name becomes a shape. Each test, and each case of the
// name test, works in its own world.
TEST(MeshRendererMaterial, AFlashSwapsTheMaterialAndTheOriginalComesBackWhole) {
    mw::World world;
    auto& icon = world.createObject("FrogHead").addComponent<MeshRenderer>();
    icon.setMaterial({"FrogSkin", {0.2f, 0.8f, 0.3f, 1}, true});

    // Held by value, so the swap below cannot change it and it can be put back whole.
    const Material original = icon.material();
    icon.setMaterial({"Flash", {1, 0, 0, 1}, false});
    EXPECT_EQ(icon.tint(), (mw::Color{1, 0, 0, 1}));
    EXPECT_FALSE(icon.unlit);
    EXPECT_NE(icon.material(), original);

    icon.setMaterial(original);
    EXPECT_EQ(icon.material(), (Material{"FrogSkin", {0.2f, 0.8f, 0.3f, 1}, true}));
}

TEST(MeshRendererMaterial, AlphaBelowOneDrawsBlended) {
    mw::World world;
    auto& ghost = world.createObject("Ghost").addComponent<MeshRenderer>();
    EXPECT_FALSE(ghost.blended());
    // Just under one, so the test also fails if blending starts only at some lower alpha.
    ghost.setTint({1, 1, 1, 0.99f});
    EXPECT_TRUE(ghost.blended());
}

TEST(MeshRendererPrimitive, SceneNamesAreCheckedWhenTheRendererWakes) {
    mw::registerEngineComponents();
    struct Case {
        const char* name;
        Primitive shape;
        bool reported;
    };
    // Names are case-sensitive: "Sphere" is unknown, as is an empty name, and both fall back to a
    // box with one log line.
    const Case cases[] = {
        {"box", Primitive::Box, false},   {"sphere", Primitive::Sphere, false},
        {"cylinder", Primitive::Cylinder, false}, {"plane", Primitive::Plane, false},
        {"cone", Primitive::Cone, false}, {"Sphere", Primitive::Box, true},
        {"", Primitive::Box, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mw::World world;
        mw::LogCapture log;
        MeshRenderer* mesh = nullptr;
        {
            // The name is checked when the scope closes, so the field has to be set inside it.
            mw::World::BuildScope scope(world);
            mesh = &world.createObject("Car").addComponent<MeshRenderer>();
            // An empty string means the field was set. Even an unknown name is accepted here, and
            // is reported only on waking.
            ASSERT_EQ(mesh->type().field("primitive")->set(*mesh, mw::FieldValue(std::string(c.name))), "");
        }
        EXPECT_EQ(mesh->shape(), c.shape);
        ASSERT_EQ(log.lines().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(log.lines()[0], "MeshRenderer on 'Car': unknown primitive '" + std::string(c.name) +
                                          "' (known: box, sphere, cylinder, plane, cone); drawing a box");
            // The field itself is rewritten, so it agrees with the shape drawn.
            EXPECT_EQ(mesh->primitive, "box");
        }
    }
}

} // namespace
