// From the scene to clip space: the engine's left-handed frame (right +x, up +y, forward +z)
// must come out the right way round on screen, for both projections.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"

namespace {

using mw::Vec3;

// Puts a camera in a world, gets its matrices from mw::cameraView and checks where chosen world
// points land once projected. The tests share clip, which divides by w, so one set of expectations
// serves both the orthographic and the perspective projection. Each test builds its own Eye, so no
// camera setting carries over from one to the next.
glm::vec3 clip(const mw::CameraView& view, Vec3 point) {
    const glm::vec4 c = view.viewProjection * glm::vec4(point, 1);
    return glm::vec3(c) / c.w;
}

// Members initialise in declaration order, and each initialiser uses the one before it: object
// comes from world, camera from object. Reordering them would call through a reference not yet
// bound.
struct Eye {
    mw::World world;
    mw::SceneObject& object = world.createObject("Main Camera");
    mw::Camera& camera = object.addComponent<mw::Camera>();
};

TEST(CameraView, TheCamerasRightUpAndForwardAreTheScreensRightUpAndDepth) {
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Eye eye;
        eye.camera.orthographic = orthographic;
        // Turned to look along world +x from the left, a little from above.
        eye.object.setPosition({-10, 2, 0});
        eye.object.setEulerAngles({10, 90, 0});
        const mw::CameraView view = mw::cameraView(eye.camera, eye.object, 16.0f / 9.0f);
        // Ten units along the view axis, so this point must fall at the screen's centre and,
        // below, have a depth of 10.
        const Vec3 ahead = eye.object.position() + eye.object.forward() * 10.0f;
        const Vec3 centre = clip(view, ahead);
        EXPECT_NEAR(centre.x, 0, 1e-4f);
        EXPECT_NEAR(centre.y, 0, 1e-4f);
        EXPECT_GT(clip(view, ahead + eye.object.right()).x, 0.01f);
        EXPECT_GT(clip(view, ahead + eye.object.up()).y, 0.01f);
        const float nearer = clip(view, ahead - eye.object.forward()).z, farther = clip(view, ahead + eye.object.forward()).z;
        EXPECT_LT(nearer, centre.z);
        EXPECT_GT(farther, centre.z);
        EXPECT_NEAR(view.depthOf(ahead), 10, 1e-4f);
    }
}

TEST(CameraView, TheOrthographicSizeIsHalfTheViewHeight) {
    Eye eye;
    eye.camera.orthographicSize = 4;
    eye.object.setPosition({0, 0, -10});
    const mw::CameraView view = mw::cameraView(eye.camera, eye.object, 2);
    EXPECT_NEAR(clip(view, {0, 4, 0}).y, 1, 1e-5f);
    // The aspect of 2 makes the half width 4 * 2 = 8, so x = 8 lies on the right edge.
    EXPECT_NEAR(clip(view, {8, 0, 0}).x, 1, 1e-5f); // twice as wide as high
    EXPECT_NEAR(clip(view, {0, 0, 0}).z, clip(view, {3, -2, 0}).z, 1e-6f);
}

TEST(CameraView, TheClipPlanesBoundTheDepth) {
    Eye eye;
    eye.camera.orthographic = false;
    eye.camera.nearClip = 1;
    eye.camera.farClip = 50;
    const mw::CameraView view = mw::cameraView(eye.camera, eye.object, 1);
    // The camera keeps its starting pose, so world z is the distance ahead: the near plane maps to
    // -1 and the far plane to 1.
    EXPECT_NEAR(clip(view, {0, 0, 1}).z, -1, 1e-4f);
    EXPECT_NEAR(clip(view, {0, 0, 50}).z, 1, 1e-4f);
}

TEST(CameraView, TheCamerasScaleDoesNotStretchTheView) {
    Eye plain, scaled;
    scaled.object.setLocalScale({3, 0.5f, 2});
    const mw::CameraView a = mw::cameraView(plain.camera, plain.object, 1.5f);
    const mw::CameraView b = mw::cameraView(scaled.camera, scaled.object, 1.5f);
    for (const Vec3 p : {Vec3(1, 2, 5), Vec3(-3, 0.5f, 20)}) {
        const Vec3 pa = clip(a, p), pb = clip(b, p);
        EXPECT_NEAR(pa.x, pb.x, 1e-5f);
        EXPECT_NEAR(pa.y, pb.y, 1e-5f);
    }
}

} // namespace
