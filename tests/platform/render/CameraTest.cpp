// Cameras: views that cannot be projected are replaced before the renderer sees them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace {

using mw::Camera;

TEST(CameraView, UnusableSettingsAreReportedAndReplacedByDefaults) {
    mw::registerEngineComponents();
    struct Case {
        const char* what;
        std::function<void(Camera&)> spoil;
        std::function<bool(const Camera&)> repaired;
        const char* message; // empty: nothing to report
    };
    const Case cases[] = {
        {"a usable view", [](Camera& c) { c.orthographicSize = 12; },
         [](const Camera& c) { return c.orthographicSize == 12; }, ""},
        {"no height", [](Camera& c) { c.orthographicSize = 0; },
         [](const Camera& c) { return c.orthographicSize == 5; },
         "Camera on 'Main Camera': orthographicSize must be above 0, got 0; using 5"},
        {"a NaN height", [](Camera& c) { c.orthographicSize = std::numeric_limits<float>::quiet_NaN(); },
         [](const Camera& c) { return c.orthographicSize == 5; },
         "Camera on 'Main Camera': orthographicSize must be above 0, got nan; using 5"},
        {"a straight-angle field of view", [](Camera& c) { c.fieldOfView = 180; },
         [](const Camera& c) { return c.fieldOfView == 60; },
         "Camera on 'Main Camera': fieldOfView must be between 0 and 180 degrees, got 180; using 60"},
        {"near beyond far",
         [](Camera& c) {
             c.nearClip = 50;
             c.farClip = 10;
         },
         [](const Camera& c) { return c.nearClip == 0.3f && c.farClip == 1000; },
         "Camera on 'Main Camera': near (50) must be less than far (10); using 0.3 and 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mw::World world;
        mw::LogCapture log;
        Camera* camera = nullptr;
        {
            mw::World::BuildScope scope(world);
            camera = &world.createObject("Main Camera").addComponent<Camera>();
            c.spoil(*camera);
        }
        EXPECT_TRUE(c.repaired(*camera));
        if (*c.message) {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0], c.message);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST(CameraView, MainIsTheCameraOnTheObjectTaggedMainCamera) {
    mw::World world;
    world.createObject("Minimap").addComponent<Camera>();
    mw::SceneObject& main = world.createObject("Main Camera");
    main.setTag("MainCamera");
    auto& camera = main.addComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &camera);
    main.setActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

} // namespace
