// A mesh pinned to an interface element: seen through the camera it sits on the element's
// centre, follows the element as it slides, and keeps its depth.
#include <gtest/gtest.h>

#include "platform/app/EngineComponents.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/ui/UiPin.h"

namespace {

using mw::Vec3;

struct PinCase {
    const char* name;
    int screenW, screenH;
    Vec3 cameraTurn; // Euler degrees
    Vec3 elementAt;  // screen pixels
};

// The stage's own view (pitched down, looking along -x) and a plain one, on a wide window and
// an upright phone; the element in a corner, off the bottom edge and in the middle.
const PinCase kCases[] = {
    {"PlainWideCorner", 1280, 720, {0, 0, 0}, {58, 34, 0}},
    {"PlainUprightMiddle", 720, 1280, {0, 0, 0}, {360, 640, 0}},
    {"StageWideCorner", 1280, 720, {30, -90, 0}, {58, 34, 0}},
    {"StageUprightCorner", 720, 1280, {30, -90, 0}, {40, 30, 0}},
    {"StageWideBelowTheScreen", 1280, 720, {30, -90, 0}, {58, -866, 0}},
};

class UiPinView : public ::testing::TestWithParam<PinCase> {};

TEST_P(UiPinView, TheObjectIsSeenOnTheElementsCentreAtItsOwnDepth) {
    const PinCase c = GetParam();
    mw::registerEngineComponents();
    mw::World world;
    world.setScreenSize(c.screenW, c.screenH);
    mw::SceneObject& eye = world.createObject("Eye");
    eye.setTag("MainCamera");
    eye.setPosition({40, 27, 3});
    eye.setEulerAngles(c.cameraTurn);
    mw::Camera& camera = eye.addComponent<mw::Camera>();
    camera.orthographicSize = 23;
    mw::SceneObject& element = world.createObject("Lives");
    element.setPosition(c.elementAt);
    mw::SceneObject& icon = world.createObject("Icon", &eye);
    icon.setLocalPosition({5, 5, 8});
    icon.addComponent<mw::UiPin>().element = element.ref();

    world.frame(0.01);

    const mw::CameraView view =
        mw::cameraView(camera, eye, static_cast<float>(c.screenW) / static_cast<float>(c.screenH));
    const glm::vec4 clip = view.viewProjection * glm::vec4(icon.position(), 1);
    EXPECT_NEAR((clip.x / clip.w + 1) / 2 * static_cast<float>(c.screenW), c.elementAt.x, 0.01);
    EXPECT_NEAR((clip.y / clip.w + 1) / 2 * static_cast<float>(c.screenH), c.elementAt.y, 0.01);
    EXPECT_NEAR(view.depthOf(icon.position()), 8, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Views, UiPinView, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiPin, FollowsItsElementFrameByFrameAndStaysPutWithoutACamera) {
    mw::registerEngineComponents();
    mw::World world;
    mw::SceneObject& eye = world.createObject("Eye");
    eye.setTag("MainCamera");
    eye.addComponent<mw::Camera>().orthographicSize = 36; // 0.1 units a pixel at 720 high
    mw::SceneObject& element = world.createObject("Lives");
    element.setPosition({640, 360, 0});
    mw::SceneObject& icon = world.createObject("Icon", &eye);
    icon.setLocalPosition({0, 0, 4});
    icon.addComponent<mw::UiPin>().element = element.ref();
    world.frame(0.01);
    EXPECT_NEAR(icon.position().y, 0, 1e-4);

    element.setPosition({640, 160, 0}); // the bar slides down 200 pixels
    world.frame(0.01);
    EXPECT_NEAR(icon.position().y, -20, 1e-4);
    EXPECT_NEAR(icon.position().z, 4, 1e-4);

    eye.setTag("Untagged");
    element.setPosition({640, 360, 0});
    world.frame(0.01);
    EXPECT_NEAR(icon.position().y, -20, 1e-4) << "no main camera: nothing to line up with";
}

} // namespace
