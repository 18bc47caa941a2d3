// Field values reach components through their bind tables, one case per kind of value.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "ContentKit.h"
#include "platform/content/FileContent.h"

using namespace mw;
using namespace contenttest;

namespace {

// One row of the table: the JSON for some fields, and a check of what the component holds after
// the scene is loaded.
struct BindCase {
    const char* what;
    // Written without the surrounding braces, because the test splices it between the braces of
    // the TestMover entry. An empty string leaves a valid entry with no fields.
    std::string fields; // of the TestMover on object "M"
    // Takes the world too, since a reference can be checked only against the object or component
    // it should have found there.
    std::function<void(const TestMover&, const World&)> check;
};

// Other carries two TestLamps and a TestBulb and has the child Kid, so the reference cases can all
// point at it.
SceneObject* other(const World& w) { return findAny(w, "Other"); }
// Lamps are counted in the order the scene lists them: 0 has intensity 1 and 1 has intensity 2.
// The index isn't checked, so it must be one that exists.
TestLamp* otherLamp(const World& w, std::size_t i) { return other(w)->getComponents<TestLamp>()[i]; }

const BindCase kCases[] = {
    {"an integer", R"("lanes": 3)", [](const TestMover& m, const World&) { EXPECT_EQ(m.lanes, 3); }},
    {"an integer written with a point", R"("lanes": -2.0)",
     [](const TestMover& m, const World&) { EXPECT_EQ(m.lanes, -2); }},
    {"a float", R"("speed": 1.5)", [](const TestMover& m, const World&) { EXPECT_EQ(m.speed, 1.5f); }},
    {"a double", R"("weight": 1e-9)", [](const TestMover& m, const World&) { EXPECT_EQ(m.weight, 1e-9); }},
    {"a boolean", R"("loop": true)", [](const TestMover& m, const World&) { EXPECT_TRUE(m.loop); }},
    {"a string", R"("label": "h\u00e9 \"x\"")",
     [](const TestMover& m, const World&) { EXPECT_EQ(m.label, "h\xC3\xA9 \"x\""); }},
    {"a colour #rrggbb", R"("tint": "#FF8000")",
     [](const TestMover& m, const World&) {
         // Each pair of hex digits is divided by 255: FF is 255 and gives 1, 80 is 128 and gives
         // about 0.502. Without a fourth pair alpha is 1. The parentheses keep the macro from
         // splitting its argument at the commas in the braces.
         EXPECT_EQ(m.tint, (Color{1, 128 / 255.0f, 0, 1}));
     }},
    {"a colour #rrggbbaa", R"("tint": "#00ff0080")",
     [](const TestMover& m, const World&) {
         // The fourth pair is alpha, here 80, so 128/255. Lower-case digits are read like
         // upper-case ones.
         EXPECT_EQ(m.tint, (Color{0, 1, 0, 128 / 255.0f}));
     }},
    {"a colour [r, g, b]", R"("tint": [0.5, 0.25, 0])",
     [](const TestMover& m, const World&) {
         // List parts are taken as they are, not divided by 255, and a missing fourth part makes
         // alpha 1.
         EXPECT_EQ(m.tint, (Color{0.5f, 0.25f, 0, 1}));
     }},
    {"a colour [r, g, b, a]", R"("tint": [0, 0, 1, 0.5])",
     [](const TestMover& m, const World&) {
         EXPECT_EQ(m.tint, (Color{0, 0, 1, 0.5f}));
     }},
    {"a vector", R"("dir": [1, -2, 3.5])",
     [](const TestMover& m, const World&) { EXPECT_EQ(m.dir, Vec3(1, -2, 3.5f)); }},
    {"a vector at the float limit as saving writes it", R"("dir": [3.4028235e38, -3.4028235e38, 0])",
     [](const TestMover& m, const World&) { EXPECT_EQ(m.dir, Vec3(FLT_MAX, -FLT_MAX, 0)); }},
    {"two numbers", R"("spot": [220, -7.5])",
     [](const TestMover& m, const World&) { EXPECT_EQ(m.spot, Vec2(220, -7.5f)); }},
    {"a list of operation calls", R"("calls": [{"target": "M", "op": "Honk"}, {"target": "Other/Kid/Horn", "op": "Honk"}])",
     [](const TestMover& m, const World& w) {
         // Guards the indexing below; an ASSERT in a lambda leaves only the lambda, which is the
         // whole check here.
         ASSERT_EQ(m.calls.size(), 2u);
         EXPECT_EQ(m.calls[0].target.get(), findAny(w, "M"));
         // The path goes down from a root through two levels, Other to Kid to Horn.
         EXPECT_EQ(m.calls[1].target.get(), findAny(w, "Other/Kid/Horn"));
         EXPECT_EQ(m.calls[1].op, "Honk");
     }},
    {"an object reference", R"("target": {"ref": "Other"})",
     [](const TestMover& m, const World& w) { EXPECT_EQ(m.target.get(), other(w)); }},
    {"a reference to a child", R"("target": {"ref": "Other/Kid"})",
     [](const TestMover& m, const World& w) { EXPECT_EQ(m.target.get(), findAny(w, "Other/Kid")); }},
    {"an empty object reference", R"("target": null)",
     [](const TestMover& m, const World&) { EXPECT_FALSE(m.target); }},
    {"a template reference", R"("spawn": {"template": "Frog"})",
     [](const TestMover& m, const World&) { EXPECT_EQ(m.spawn.name, "Frog"); }},
    {"an empty template reference", R"("spawn": null)",
     [](const TestMover& m, const World&) { EXPECT_FALSE(m.spawn); }},
    {"a component reference", R"("lamp": {"ref": "Other", "component": "TestLamp"})",
     [](const TestMover& m, const World& w) { EXPECT_EQ(m.lamp.get(), otherLamp(w, 0)); }},
    {"the second component of a type", R"("lamp": {"ref": "Other", "component": "TestLamp", "index": 1})",
     [](const TestMover& m, const World& w) {
         // Index counts from 0 among the components of the named type, so 1 is the second lamp in
         // Other's list.
         EXPECT_EQ(m.lamp.get(), otherLamp(w, 1));
         // Reads the value as well, since the second lamp is the one written with intensity 2.
         EXPECT_EQ(m.lamp->intensity, 2);
     }},
    {"a derived component for a base field", R"("lamp": {"ref": "Other", "component": "TestBulb"})",
     [](const TestMover& m, const World& w) { EXPECT_EQ(m.lamp.get(), other(w)->getComponent<TestBulb>()); }},
    {"an empty component reference", R"("lamp": null)", [](const TestMover& m, const World&) { EXPECT_FALSE(m.lamp); }},
    {"an empty list", R"("stops": [])", [](const TestMover& m, const World&) { EXPECT_TRUE(m.stops.empty()); }},
    {"a list of integers", R"("stops": [4, 5])",
     [](const TestMover& m, const World&) {
         // Elements keep the order of the file.
         EXPECT_EQ(m.stops, (std::vector<int>{4, 5}));
     }},
    {"a list of object references", R"("waypoints": [{"ref": "Other"}, {"ref": "M"}, null])",
     [](const TestMover& m, const World& w) {
         // A null element still takes up a place, so there are three entries and not two.
         ASSERT_EQ(m.waypoints.size(), 3u);
         EXPECT_EQ(m.waypoints[0].get(), other(w));
         EXPECT_EQ(m.waypoints[1].get(), findAny(w, "M"));
         // The null became an empty reference at its own index.
         EXPECT_FALSE(m.waypoints[2]);
     }},
    {"a list of component references",
     R"("lamps": [{"ref": "Other", "component": "TestLamp", "index": 1}, {"ref": "Other", "component": "TestLamp"}])",
     [](const TestMover& m, const World& w) {
         // The scene names the second lamp first, so the list has to follow the order written and
         // not the order of the components on Other. An entry without an index means index 0.
         ASSERT_EQ(m.lamps.size(), 2u);
         EXPECT_EQ(m.lamps[0].get(), otherLamp(w, 1));
         EXPECT_EQ(m.lamps[1].get(), otherLamp(w, 0));
     }},
    {"a material from its file", R"("finish": {"material": "Glass"})",
     [](const TestMover& m, const World&) {
         // The name isn't in the material file; it comes from the reference, while colour and
         // unlit are read from Glass.json.
         EXPECT_EQ(m.finish, (Material{"Glass", {0.5f, 0.75f, 1, 0.25f}, true}));
     }},
    {"an empty material", R"("finish": null)",
     [](const TestMover& m, const World&) { EXPECT_TRUE(m.finish.name.empty()); }},
    {"a disabled component", R"("enabled": false)",
     [](const TestMover& m, const World&) { EXPECT_FALSE(m.enabled()); }},
    {"nothing given", "",
     [](const TestMover& m, const World&) {
         // With no fields given the component is enabled and keeps its initial values. The target
         // may be left out only because its bind entry is marked optional.
         EXPECT_TRUE(m.enabled());
         EXPECT_EQ(m.speed, 0);
         EXPECT_FALSE(m.target);
     }},
};

// One instance of the test runs for each row of kCases.
class Binding : public ::testing::TestWithParam<BindCase> {};

TEST_P(Binding, SetsTheFieldThroughItsBindTable) {
    const BindCase& c = GetParam();
    TempContent dir;
    // The template reference case names Frog, which is one of the fixture templates.
    dir.copyFixtureTemplates();
    dir.material("Glass", R"({"colour": [0.5, 0.75, 1, 0.25], "unlit": true})");
    // Frog is listed as a layer because the Frog template uses it, and a scene must list the
    // layers of templates it can spawn. M comes before Other, so its references point forward to
    // objects written later; they can be resolved only once the whole scene has been read.
    dir.scene("S", R"({"settings": {"layers": ["Frog"]}, "objects": [
        {"name": "M", "components": {"TestMover": {)" +
                       c.fields + R"(}}},
        {"name": "Other", "components": {"TestLamp": [{"intensity": 1}, {"intensity": 2}], "TestBulb": {"watts": 40}},
         "children": [{"name": "Kid", "children": [{"name": "Horn", "components": {"TestMover": {}}}]}]}]})");
    FileContent content(dir.dir());
    World world;
    world.addContentSource(content);
    std::string error;
    // The case is named by hand here because the trace is set only further down.
    ASSERT_TRUE(world.loadSceneNow("S", &error)) << c.what << ": " << error;
    const TestMover* m = findAny(world, "M")->getComponent<TestMover>();
    ASSERT_NE(m, nullptr);
    // Failures inside the row's lambda carry its line only, so the trace adds which case was
    // running.
    SCOPED_TRACE(c.what);
    c.check(*m, world);
}

// No name generator is given, so gtest numbers the instances; the text in what is the readable
// label.
INSTANTIATE_TEST_SUITE_P(EachKind, Binding, ::testing::ValuesIn(kCases));

} // namespace
