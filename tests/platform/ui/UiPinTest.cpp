// A mesh pinned to an interface element: seen through the camera it sits on the element's
// centre, follows the element as it slides, and keeps its depth.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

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

// A pin left alone while nothing it is placed from has changed must be placed again after
// any one change. Beside each world runs a second one whose pin is made afresh every frame, so
// it never leaves a placement out: the objects stand bit for bit alike frame after frame, and
// after the change the object is seen on the element's centre at the depth it had.
TEST(UiPin, IsPlacedAgainAfterAnyChangeToWhatItIsPlacedFrom) {
    struct Scene {
        mw::World* world = nullptr;
        mw::SceneObject *rig = nullptr, *eye = nullptr, *bar = nullptr, *element = nullptr, *otherElement = nullptr,
                        *holder = nullptr, *icon = nullptr;
        mw::Camera* camera = nullptr;
        mw::UiPin* pin = nullptr;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"the camera moved", [](Scene& s) { s.eye->setPosition(s.eye->position() + Vec3(0, 1.5f, -2)); }},
        {"the camera turned", [](Scene& s) { s.eye->setEulerAngles({20, -80, 0}); }},
        {"the camera's parent moved", [](Scene& s) { s.rig->setPosition({3, 0, 1}); }},
        {"the element moved", [](Scene& s) { s.element->setPosition({300, 200, 0}); }},
        {"the element's parent moved", [](Scene& s) { s.bar->setPosition({0, -120, 0}); }},
        {"the view's size changed", [](Scene& s) { s.camera->orthographicSize = 30; }},
        {"the screen's width changed", [](Scene& s) { s.world->setScreenSize(1000, 720); }},
        {"the screen's height changed", [](Scene& s) { s.world->setScreenSize(1280, 900); }},
        {"another element named", [](Scene& s) { s.pin->element = s.otherElement->ref(); }},
        {"the object moved deeper", [](Scene& s) { s.icon->setLocalPosition(s.icon->localPosition() + Vec3(0, 0, 3)); }},
        {"the object's parent moved", [](Scene& s) { s.holder->setLocalPosition({1, 2, 3}); }},
        {"another camera became the main one",
         [](Scene& s) {
             s.eye->setTag("Untagged");
             mw::SceneObject& second = s.world->createObject("Second");
             second.setTag("MainCamera");
             second.setPosition({10, 40, -5});
             second.setEulerAngles({45, 0, 0});
             second.addComponent<mw::Camera>().orthographicSize = 23;
             // Its pose as many times changed as the first camera's: only which camera it is
             // tells them apart.
             while (second.poseVersion() < s.eye->poseVersion()) second.setPosition(second.position());
         }},
    };
    auto build = [](mw::World& world, Scene& s, bool onCamera) {
        s.world = &world;
        s.rig = &world.createObject("Rig");
        s.eye = &world.createObject("Eye", s.rig);
        s.eye->setTag("MainCamera");
        s.eye->setPosition({40, 27, 3});
        s.eye->setEulerAngles({30, -90, 0});
        s.camera = &s.eye->addComponent<mw::Camera>();
        s.camera->orthographicSize = 23;
        s.bar = &world.createObject("Bar");
        s.element = &world.createObject("Lives", s.bar);
        s.element->setPosition({58, 34, 0});
        s.otherElement = &world.createObject("Score", s.bar);
        s.otherElement->setPosition({1200, 690, 0});
        s.holder = &world.createObject("Holder", onCamera ? s.eye : nullptr);
        if (onCamera)
            s.holder->setLocalPosition({0, 0, 4});
        else
            s.holder->setPosition(s.eye->position() + s.eye->forward() * 4.0f);
        s.holder->setLocalScale(Vec3(2));
        s.icon = &world.createObject("Icon", s.holder);
        s.icon->setLocalPosition({5, 5, 1});
        s.pin = &s.icon->addComponent<mw::UiPin>();
        s.pin->element = s.element->ref();
    };
    // The old pin stops at once (it is being removed) and the new one starts and places the
    // object in the next frame, with no memory of earlier placements.
    auto freshPin = [](Scene& s) {
        const mw::ObjectRef element = s.pin->element;
        s.icon->removeComponent(*s.pin);
        s.pin = &s.icon->addComponent<mw::UiPin>();
        s.pin->element = element;
    };
    auto sameBits = [](const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; };
    mw::registerEngineComponents();
    for (const bool onCamera : {true, false}) { // the object a child of the camera, or not
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onCamera ? ", a child of the camera" : ", apart from the camera"));
            mw::World world, fresh;
            Scene s, f;
            build(world, s, onCamera);
            build(fresh, f, onCamera);
            // Read back through its parents, the placed point rounds a little differently for
            // a few frames before it comes to rest.
            constexpr int kIdle = 30, kAfter = 5;
            float depth = 0;
            for (int i = 0; i < kIdle + kAfter; ++i) {
                const std::uint64_t version = s.icon->poseVersion();
                if (i == kIdle) {
                    c.change(s);
                    c.change(f);
                    mw::Camera* main = mw::Camera::main(world);
                    const float aspect = static_cast<float>(world.screenWidth()) / static_cast<float>(world.screenHeight());
                    depth = mw::cameraView(*main, main->object(), aspect).depthOf(s.icon->position());
                }
                freshPin(f);
                world.frame(0.01);
                fresh.frame(0.01);
                ASSERT_TRUE(sameBits(s.icon->position(), f.icon->position())) << "frame " << i;
                ASSERT_TRUE(sameBits(s.icon->localPosition(), f.icon->localPosition())) << "frame " << i;
                if (i == kIdle - 1) {
                    EXPECT_EQ(s.icon->poseVersion(), version) << "placed again with nothing changed";
                }
            }
            mw::Camera* main = mw::Camera::main(world);
            const float aspect = static_cast<float>(world.screenWidth()) / static_cast<float>(world.screenHeight());
            const mw::CameraView view = mw::cameraView(*main, main->object(), aspect);
            const glm::vec4 clip = view.viewProjection * glm::vec4(s.icon->position(), 1);
            const Vec3 centre = s.pin->element->position();
            EXPECT_NEAR((clip.x / clip.w + 1) / 2 * static_cast<float>(world.screenWidth()), centre.x, 0.01);
            EXPECT_NEAR((clip.y / clip.w + 1) / 2 * static_cast<float>(world.screenHeight()), centre.y, 0.01);
            EXPECT_NEAR(view.depthOf(s.icon->position()), depth, 1e-4);
        }
    }
}

} // namespace
