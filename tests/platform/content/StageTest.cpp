// The fixture stage loaded from its files: settings, repeats, nested and overridden templates,
// and references that land on the right objects of the right instance.
#include <gtest/gtest.h>

#include "ContentKit.h"
#include "platform/content/FileContent.h"

using namespace mw;
using namespace contenttest;

namespace {

class Stage : public ::testing::Test {
protected:
    // Types are registered before the load, which has to turn component names in the files into
    // objects. A failed ASSERT here makes gtest skip the test body, so tests can rely on a loaded
    // stage.
    void SetUp() override {
        registerTestTypes();
        world.addContentSource(content);
        std::string error;
        ASSERT_TRUE(world.loadSceneNow("Stage", &error)) << error;
    }

    // Throws on a missing path, which gtest reports as a failure of that test along with the path,
    // where a null dereference would bring down the whole run.
    SceneObject& at(const std::string& path) {
        SceneObject* o = findAny(world, path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    // Dereferences without a check, unlike at, so the path must name an object that has a
    // TestMover.
    TestMover& mover(const std::string& path) { return *at(path).getComponent<TestMover>(); }
    TestLamp& lamp(const std::string& path) { return *at(path).getComponent<TestLamp>(); }

    // Declared before world so that it is destroyed after it: the world was given this source by
    // reference.
    FileContent content{fixtureDir()};
    World world;
};

TEST_F(Stage, SettingsComeFromTheFile) {
    const SceneSettings& s = world.settings();
    EXPECT_DOUBLE_EQ(s.fixedDeltaTime, 0.01);
    EXPECT_EQ(s.gravity, Vec3(0, -20, 0));
    EXPECT_EQ(s.layers, (std::vector<std::string>{"Default", "Frog", "Cars", "Triggers"}));
    // Layers are numbered by their place in the list above, so 2 is Cars and 3 is Triggers:
    // neither collides with itself, while Frog (1) and Cars do collide.
    EXPECT_FALSE(s.layersCollide(2, 2));
    EXPECT_FALSE(s.layersCollide(3, 3));
    EXPECT_TRUE(s.layersCollide(1, 2));
    EXPECT_EQ(at("Player").layer(), 1);
    EXPECT_EQ(at("Road/Car0").layer(), 2);
    EXPECT_EQ(at("Triggers/Goal").layer(), 3);
    EXPECT_TRUE(at("Road").isStatic());
}

TEST_F(Stage, ARepeatMakesNamedInstancesAtSteppedPositions) {
    // Positions step by 4 from -6, so the last car stands at -6 + 3 * 4 = 6. Car1 alone has speed
    // 5, which shows that a change to one instance leaves its neighbours as they were.
    const float xs[] = {-6, -2, 2, 6};
    const float speeds[] = {3, 5, 3, 3};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Road/Car" + std::to_string(i);
        SCOPED_TRACE(name);
        SceneObject& car = at(name);
        EXPECT_EQ(car.localPosition(), Vec3(xs[i], 0, 2));
        EXPECT_NEAR(car.localEulerAngles().y, 90, 1e-3);
        EXPECT_EQ(mover(name).speed, speeds[i]);
        EXPECT_EQ(mover(name).lanes, 1); // from the template, untouched
        EXPECT_NE(car.find("Body/Headlight"), nullptr);
    }
    EXPECT_FALSE(at("Road/Car2").activeSelf());
    EXPECT_EQ(at("Road/Car2").tag(), "Parked");
    EXPECT_EQ(at("Road/Car3").tag(), "Hazard");
    // Four cars, BigTruck and Convoy make six, so the repeat left no extra object behind.
    EXPECT_EQ(at("Road").children().size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(at("Triggers/Pad" + std::to_string(i)).localPosition(), Vec3(-4.0f + 4.0f * i, 0, 12));
}

TEST_F(Stage, OverridesReachThroughNestedTemplates) {
    // Truck is an instance of Car with its own overrides; the scene overrides a child of it.
    EXPECT_EQ(at("Road/BigTruck").localScale(), Vec3(2, 1, 1));
    EXPECT_EQ(mover("Road/BigTruck").speed, 1);
    EXPECT_EQ(mover("Road/BigTruck").label, "truck");
    // The truck's Body goes by the name Cab, so the old name must find nothing; a hit would mean
    // the override had added a child instead of renaming one.
    EXPECT_EQ(at("Road/BigTruck").child("Body"), nullptr);
    EXPECT_EQ(lamp("Road/BigTruck/Cab/Headlight").intensity, 2);
    // Car0 comes from the same Car template and keeps intensity 1, so the 2 set on the truck's
    // headlight did not leak into the shared template.
    EXPECT_EQ(lamp("Road/Car0/Body/Headlight").intensity, 1);
    EXPECT_EQ(lamp("Road/Car0/Body/Headlight").colour, (Color{1, 0.8f, 0, 1}));
}

// Compares addresses, not names: each car has a Body/Headlight, and a reference resolved in the
// wrong instance would still have the right name.
TEST_F(Stage, ATemplatesReferencesStayInsideEachInstance) {
    for (const std::string car : {"Road/Car0", "Road/Car3"}) {
        EXPECT_EQ(mover(car).target.get(), &at(car + "/Body/Headlight"));
        EXPECT_EQ(mover(car).lamp.get(), &lamp(car + "/Body/Headlight"));
    }
    // Renaming Body to Cab does not break the reference the Car template wrote.
    EXPECT_EQ(mover("Road/BigTruck").target.get(), &at("Road/BigTruck/Cab/Headlight"));

    TestMover& convoy = mover("Road/Convoy");
    ASSERT_EQ(convoy.waypoints.size(), 3u);
    EXPECT_EQ(convoy.waypoints[0].get(), &at("Road/Convoy/Lead"));
    EXPECT_EQ(convoy.waypoints[1].get(), &at("Road/Convoy/Tail/Cab/Headlight"));
    // A template can refer to its own root, here the Convoy object that holds the list.
    EXPECT_EQ(convoy.waypoints[2].get(), &at("Road/Convoy"));
    // An override written in Convoy refers within Convoy.
    EXPECT_EQ(mover("Road/Convoy/Tail").target.get(), &at("Road/Convoy/Lead"));
}

TEST_F(Stage, SceneFieldsAreBoundBeforeAwake) {
    TestMover& m = mover("Player");
    EXPECT_EQ(m.lanes, 5);
    EXPECT_DOUBLE_EQ(m.weight, 0.25);
    EXPECT_TRUE(m.loop);
    EXPECT_EQ(m.label, "frog");
    EXPECT_EQ(m.tint, (Color{0.2f, 0.8f, 0.2f, 1}));
    EXPECT_EQ(m.dir, Vec3(0, 0, 1));
    EXPECT_EQ(m.target.get(), &at("Road/Car1"));
    // The same field that holds a TestLamp on a car holds a TestBulb here.
    EXPECT_EQ(m.lamp.get(), at("Sun").getComponent<TestBulb>());
    EXPECT_EQ(m.spawn.name, "Frog");
    EXPECT_EQ(m.stops, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(m.waypoints.size(), 2u);
    EXPECT_EQ(m.waypoints[0].get(), &at("Triggers/Goal"));
    // An empty entry keeps its slot in the list, which is why the size above is 2 and not 1.
    EXPECT_FALSE(m.waypoints[1]);
    ASSERT_EQ(m.lamps.size(), 1u);
    EXPECT_EQ(m.lamps[0].get(), &lamp("Road/BigTruck/Cab/Headlight"));
    // Values noted at awake tell apart a field bound in time from one filled in afterwards, which
    // the checks above could not.
    EXPECT_TRUE(m.targetAtAwake);
    EXPECT_EQ(m.speedAtAwake, 0); // Player's speed is not set; a car's is
    EXPECT_EQ(mover("Road/Car1").speedAtAwake, 5);
}

TEST_F(Stage, InstantiateBuildsATemplateFile) {
    SceneObject* frog = world.instantiate(TemplateRef{"Frog"});
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->name(), "Frog");
    EXPECT_EQ(frog->tag(), "Player");
    EXPECT_EQ(frog->layer(), 1);
    // No pose was passed, yet the frog is not at the origin; the convoy below gets an explicit
    // pose and must stand exactly there.
    EXPECT_EQ(frog->position(), Vec3(0, 0, -8));
    EXPECT_EQ(frog->getComponent<TestMover>()->speed, 7);
    EXPECT_EQ(frog->getComponent<TestMover>()->speedAtAwake, 7);

    SceneObject* convoy = world.instantiate(TemplateRef{"Convoy"}, {1, 2, 3}, Quat(1, 0, 0, 0));
    ASSERT_NE(convoy, nullptr);
    auto* m = convoy->getComponent<TestMover>();
    ASSERT_EQ(m->waypoints.size(), 3u);
    EXPECT_EQ(m->waypoints[0].get(), convoy->child("Lead"));
    EXPECT_EQ(m->waypoints[2].get(), convoy);
    // The stage already has a Convoy, so this catches a spawned copy whose references point into
    // the older instance.
    EXPECT_NE(m->waypoints[0].get(), &at("Road/Convoy/Lead"));
    EXPECT_EQ(convoy->position(), Vec3(1, 2, 3));
}

} // namespace
