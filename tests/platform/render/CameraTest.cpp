// Cameras: views that cannot be projected are replaced before the renderer sees them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace {

using mw::Camera;

// Each case spoils a camera while a build scope is open and looks at it once the scope has closed:
// the bad value must be gone, and exactly one message logged for it, or none for a usable view.
TEST(CameraView, UnusableSettingsAreReportedAndReplacedByDefaults) {
    mw::registerEngineComponents();
    struct Case {
        const char* what;
        std::function<void(Camera&)> spoil;
        std::function<bool(const Camera&)> repaired;
        const char* message; // empty: nothing to report
    };
    // NaN has a case of its own because every ordered comparison with it is false: a check written
    // as size <= 0 would let it through.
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
             // Each distance is usable alone; only the pair is wrong. Both are therefore replaced,
             // not just one.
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
            // The camera is spoiled before the scope closes, so the setting is already bad when
            // the object comes alive. The log capture is opened earlier still, to catch what is
            // reported then.
            mw::World::BuildScope scope(world);
            camera = &world.createObject("Main Camera").addComponent<Camera>();
            c.spoil(*camera);
        }
        EXPECT_TRUE(c.repaired(*camera));
        // Tests the first character: an empty message starts with the terminating zero, which
        // counts as false.
        if (*c.message) {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0], c.message);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

// The minimap's camera is made first and stays active, so neither being first nor being the only
// active camera left is enough: without a tagged active object the answer is null.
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

// Asks for the main camera while its object is being destroyed, and writes down the answer
// where it outlives the behaviour.
struct Asked {
    // Tells an answer of null from never having been asked, since seen is null in both.
    bool asked = false;
    Camera* seen = nullptr;
};
// The pointer must be set before the object goes, and what it points to must outlive the frame
// that ends the object.
struct AsksForTheCamera : mw::Behaviour {
    Asked* into = nullptr;
    void onDestroy() override {
        into->asked = true;
        into->seen = Camera::main(world());
    }
};

// The answer is kept between calls: every change that could alter it must be seen, each asked
// right after a call that kept the old answer.
TEST(CameraView, MainFollowsEveryChangeThatMovesTheAnswer) {
    // Members are initialised from top to bottom: the world comes first because the others are
    // made in it, and rig before main because it is main's parent. Early is made before main,
    // which makes it the older object in the cases below.
    struct Stage {
        mw::World world;
        mw::SceneObject& early = world.createObject("Early");
        mw::SceneObject& rig = world.createObject("Rig");
        mw::SceneObject& main = world.createObject("Main Camera", &rig);
        Camera& camera = main.addComponent<Camera>();
        Stage() { main.setTag("MainCamera"); }
    };
    struct Case {
        const char* what;
        std::function<Camera*(Stage&)> change; // returns the answer expected after it
    };
    const Case cases[] = {
        {"its tag taken away",
         [](Stage& s) {
             s.main.setTag(mw::SceneObject::kUntagged);
             return nullptr;
         }},
        {"an older object tagged, with a camera of its own",
         [](Stage& s) {
             // This camera is newer than main's but sits on an older object, and it is the answer:
             // the age of the object decides, not that of the camera.
             Camera& older = s.early.addComponent<Camera>();
             s.early.setTag("MainCamera");
             return &older;
         }},
        {"a camera added to an older object already tagged",
         [](Stage& s) {
             s.early.setTag("MainCamera");
             // Main still has its tag and camera here, yet the answer is null: the oldest tagged
             // object is asked, with no falling through to the next. The null is now the kept
             // answer, which adding a camera must undo.
             EXPECT_EQ(Camera::main(s.world), nullptr) << "tagged, no camera yet";
             return &s.early.addComponent<Camera>();
         }},
        {"an older object made in a build, tagged, alive when the build ends",
         [](Stage& s) {
             mw::SceneObject* early = nullptr;
             Camera* made = nullptr;
             {
                 mw::World::BuildScope build(s.world);
                 early = &s.world.createObject("Built Camera");
                 made = &early->addComponent<Camera>();
                 early->setTag("MainCamera");
                 // With main untagged nothing else qualifies, so null is kept during the build.
                 // Only the end of the scope changes the answer after that.
                 s.main.setTag(mw::SceneObject::kUntagged);
                 EXPECT_EQ(Camera::main(s.world), nullptr) << "not alive yet";
             }
             return made;
         }},
        {"the object made inactive",
         [](Stage& s) {
             s.main.setActive(false);
             return nullptr;
         }},
        {"its parent made inactive",
         [](Stage& s) {
             // Nothing on main itself is touched; the change comes from its parent alone.
             s.rig.setActive(false);
             return nullptr;
         }},
        {"the camera removed",
         [](Stage& s) {
             s.main.removeComponent(s.camera);
             return nullptr;
         }},
        {"the object destroyed and the frame ended",
         [](Stage& s) {
             s.main.destroy();
             s.world.frame(0.01);
             return nullptr;
         }},
        {"the object destroyed, asked while its camera goes",
         [](Stage& s) {
             Asked asked;
             // Added after the camera, so on destruction its turn comes when the camera is already
             // going. The next destruction case adds the two the other way round and still sees
             // the camera.
             s.main.addComponent<AsksForTheCamera>().into = &asked;
             s.main.destroy();
             EXPECT_EQ(Camera::main(s.world), &s.camera) << "there until the frame ends";
             s.world.frame(0.01);
             EXPECT_TRUE(asked.asked);
             EXPECT_EQ(asked.seen, nullptr) << "the camera was going already";
             return nullptr;
         }},
        {"the object destroyed, asked before its camera goes",
         [](Stage& s) {
             mw::SceneObject& other = s.world.createObject("Other Camera");
             Asked asked;
             other.addComponent<AsksForTheCamera>().into = &asked;
             Camera& c = other.addComponent<Camera>();
             other.setTag("MainCamera");
             // Main is older than the other object and would stay the answer if it kept its tag.
             s.main.setTag(mw::SceneObject::kUntagged);
             EXPECT_EQ(Camera::main(s.world), &c);
             other.destroy();
             s.world.frame(0.01);
             EXPECT_TRUE(asked.asked);
             EXPECT_EQ(asked.seen, &c) << "its camera was still there";
             return nullptr;
         }},
        {"the camera removed and a new one added",
         [](Stage& s) {
             s.main.removeComponent(s.camera);
             s.world.frame(0.01);
             return &s.main.addComponent<Camera>();
         }},
        {"a new object made, tagged, while the old one went inactive",
         [](Stage& s) {
             // Being younger than main, the new object doesn't take over when tagged; the answer
             // moves once main goes inactive.
             mw::SceneObject& next = s.world.createObject("Next Camera");
             Camera& c = next.addComponent<Camera>();
             next.setTag("MainCamera");
             s.main.setActive(false);
             return &c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;
        // Besides checking the start, this call makes the world keep an answer, so the change that
        // follows has an old one to overturn.
        ASSERT_EQ(Camera::main(stage.world), &stage.camera);
        Camera* expected = c.change(stage);
        EXPECT_EQ(Camera::main(stage.world), expected);
        EXPECT_EQ(Camera::main(stage.world), expected) << "asked again";
    }
}

// The null answer for b is asked for before b gets its camera, and a is asked again after that, so
// an answer shared between worlds would show up in one of them.
TEST(CameraView, MainIsEachWorldsOwn) {
    auto made = [](mw::World& w, const char* tag) -> Camera& {
        mw::SceneObject& o = w.createObject("Main Camera");
        o.setTag(tag);
        return o.addComponent<Camera>();
    };
    auto tagged = [&](mw::World& w) -> Camera& { return made(w, "MainCamera"); };
    mw::World a;
    mw::World b;
    Camera& inA = tagged(a);
    EXPECT_EQ(Camera::main(b), nullptr);
    EXPECT_EQ(Camera::main(a), &inA);
    Camera& inB = tagged(b);
    EXPECT_EQ(Camera::main(b), &inB);
    EXPECT_EQ(Camera::main(a), &inA);
    // A world made where an ended one stood, through the very same steps, is not taken for it.
    for (int i = 0; i < 3; ++i) {
        // The ended world is asked once so that there is an answer to keep, then freed before the
        // next is made, which lets the new one take the same address. The steps match except for
        // the tag, so the right answer is null; one carried over would point to a destroyed
        // camera.
        auto ended = std::make_unique<mw::World>();
        tagged(*ended);
        ASSERT_NE(Camera::main(*ended), nullptr);
        ended.reset();
        auto fresh = std::make_unique<mw::World>();
        made(*fresh, "Minimap");
        EXPECT_EQ(Camera::main(*fresh), nullptr);
    }
}

} // namespace
