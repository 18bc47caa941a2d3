// What the renderer reports it drew (GlRenderer::lastFrame): the bench's bare-GL floor draws
// these lists again, so they must be the frame as drawn: every shown mesh in drawing order with
// its pose, colour and winding, the camera and light, and the interface.
#include <gtest/gtest.h>

#include "platform/render/CameraView.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/SceneKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace {

using rendertest::SceneKit;

class DrawnFrames : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kit.session); }
    mw::DrawnFrame drawn() {
        kit.shot();
        return kit.session->glRenderer().lastFrame();
    }
    SceneKit kit;
};

TEST_F(DrawnFrames, EveryShownMeshInDrawingOrderWithItsPoseColourAndWinding) {
    kit.mesh("Sphere", {1, 0, 0}, {0, 1, 0, 1}, "sphere");
    kit.mesh("Box", {3, 2, 0}, {1, 0, 0, 1});
    kit.mesh("Mirrored", {-3, 0, 0}, {0, 0, 1, 1}).object().setLocalScale({-1, 1, 1});
    kit.mesh("Near glass", {0, 1, 1}, {1, 1, 1, 0.5f});
    kit.mesh("Far glass", {0, -1, 5}, {1, 1, 0, 0.5f});
    kit.mesh("Hidden", {2, 2, 0}, {1, 0, 1, 1}).visible = false;
    kit.light({90, 0, 0}, {1, 1, 1, 1});
    const mw::DrawnFrame frame = drawn();

    struct Case {
        mw::Primitive shape;
        mw::Vec3 at;
        float red;
        bool mirrored, blended;
    };
    // Opaque by shape (a box before a sphere), the mirrored box after the plain one; then the
    // see-through ones from the farthest.
    const Case cases[] = {
        {mw::Primitive::Box, {3, 2, 0}, 1, false, false},
        {mw::Primitive::Box, {-3, 0, 0}, 0, true, false},
        {mw::Primitive::Sphere, {1, 0, 0}, 0, false, false},
        {mw::Primitive::Box, {0, -1, 5}, 1, false, true},
        {mw::Primitive::Box, {0, 1, 1}, 1, false, true},
    };
    ASSERT_EQ(frame.meshes.size(), std::size(cases)) << "the hidden mesh is not drawn";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "mesh " << i);
        const mw::DrawnMesh& m = frame.meshes[i];
        EXPECT_EQ(m.shape, cases[i].shape);
        EXPECT_EQ(mw::Vec3(m.model[3]), cases[i].at);
        EXPECT_EQ(m.colour.r, cases[i].red);
        EXPECT_EQ(m.mirrored, cases[i].mirrored);
        EXPECT_EQ(m.blended, cases[i].blended);
        EXPECT_TRUE(m.unlit);
    }
    EXPECT_TRUE(frame.scene);
    EXPECT_EQ(frame.width, SceneKit::kWidth);
    EXPECT_EQ(frame.height, SceneKit::kHeight);
    const mw::CameraView view =
        mw::cameraView(*kit.camera, kit.camera->object(), float(SceneKit::kWidth) / float(SceneKit::kHeight));
    EXPECT_EQ(frame.viewProjection, view.viewProjection);
    EXPECT_NEAR(frame.toLight.y, 1, 1e-5) << "the light shines straight down";
}

TEST_F(DrawnFrames, WithoutACameraOnlyTheBackgroundAndTheInterface) {
    kit.mesh("Box", {0, 0, 0}, {1, 0, 0, 1});
    {
        mw::World::BuildScope scope(kit.world);
        mw::SceneObject& panel = kit.world.createObject("Panel");
        auto& rect = panel.addComponent<mw::UiRect>();
        rect.anchor = "bottomLeft";
        rect.size = {90, 60};
        panel.addComponent<mw::Image>().colour = {0, 1, 0, 1};
    }
    kit.camera->setEnabled(false);
    const mw::DrawnFrame frame = drawn();
    EXPECT_FALSE(frame.scene);
    EXPECT_TRUE(frame.meshes.empty());
    ASSERT_EQ(frame.interface.size(), 1u);
    EXPECT_EQ(frame.interface[0].kind, mw::InterfaceItem::Kind::Rectangle);
    EXPECT_EQ(frame.interface[0].colour.g, 1);
}

} // namespace
