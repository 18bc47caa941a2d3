// Lane objects and their screen edges: a scene that lacks the edges, or a lane object without a
// body of its own, is refused at load; one made in code without edges drives on and never wraps.
#include <gtest/gtest.h>

#include <filesystem>

#include "WorldKit.h"
#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace worldtest {
namespace {

// Complete apart from the edges, as the case with both of them loads. Both wheel references name
// the same child, which is enough to resolve them.
constexpr const char* kCar = R"({"name": "Car", "components": {
    "RigidBody": {"useGravity": false}, "Frg_CrCtrl": {"sped": 4, "wheel_FR": {"ref": "Car/W"}, "wheel_RR": {"ref": "Car/W"}}},
    "children": [{"name": "W"}]})";
// The log lacks a RigidBody; its case supplies both edges, so the body is the thing left to
// complain about.
constexpr const char* kBodilessLog = R"({"name": "Log", "tag": "RvrObj", "components": {"RvrObj": {"sped": 2, "lft": true}}})";
constexpr const char* kLowEdge = R"({"name": "LH_ScrnColl"})";
constexpr const char* kHighEdge = R"({"name": "RH_ScrnColl"})";

struct RuleCase {
    const char* name;
    std::vector<const char*> objects;
    // Each entry is a piece of text that must occur in the load error, so one case can check
    // several parts of a message.
    std::vector<std::string> complaints; // none: the scene loads
};

class LaneRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LaneRulesTest, TheSceneIsRefusedWithTheReasonOrLoads) {
    const RuleCase& c = GetParam();
    // This test builds a bare World instead of a Yard, so it registers the component types that
    // the scene's JSON names itself.
    game::registerTypes();
    mw::registerEngineComponents();
    mwtest::TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    std::filesystem::create_directories(dir.file("templates"));
    std::string objects;
    // A comma goes before every object but the first, which keeps the JSON list valid.
    for (const char* o : c.objects) objects += (objects.empty() ? "" : ",") + std::string(o);
    dir.write("scenes/Lane.json", "{\"objects\": [" + objects + "]}");
    mw::FileContent content(dir.path());
    mw::World world;
    world.addContentSource(content);
    std::string error;
    const bool loaded = world.loadSceneNow("Lane", &error);
    EXPECT_EQ(loaded, c.complaints.empty()) << error;
    for (const std::string& complaint : c.complaints) EXPECT_NE(error.find(complaint), std::string::npos) << error;
}

// In the case with both edges the car stands between them in the list, so an edge that comes after
// the car must count too.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaneRulesTest,
    ::testing::Values(
        RuleCase{"VehicleWithoutEdges", {kCar}, {"Frg_CrCtrl on \"Car\"", "\"LH_ScrnColl\" and \"RH_ScrnColl\""}},
        RuleCase{"VehicleWithOneEdge", {kCar, kLowEdge}, {"no object named \"RH_ScrnColl\" for them"}},
        RuleCase{"VehicleWithBothEdges", {kLowEdge, kCar, kHighEdge}, {}},
        RuleCase{"RiverObjectWithoutABody", {kLowEdge, kHighEdge, kBodilessLog}, {"has RvrObj but no RigidBody"}},
        RuleCase{"EdgesWithoutLaneObjects", {kLowEdge}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaneEdges, AnObjectMadeWithoutThemSaysSoOnceAndDrivesOnWithoutWrapping) {
    // Made before the yard, so that it is already listening when the lane objects start.
    mw::LogCapture log;
    Yard yard;
    yard.world.find("LH_ScrnColl")->destroy();
    // A destroyed object stays until the frame's end; without this frame the two objects below
    // could still find the edge.
    yard.frames(1);
    game::RvrObj& log1 = yard.river({.sped = 20, .lft = true, .at = {0, -0.5f, -25}});
    game::Frg_CrCtrl& car = yard.car(-20, {10, 0.5f, -25});
    // From -25, two seconds at 20 a second lead to about -65, past the -60 asked for; an object
    // that wrapped would be far from there.
    yard.runFor(2);
    EXPECT_LT(log1.object().position().z, -60);
    EXPECT_LT(car.object().position().z, -60);
    int lines = 0;
    for (const auto& line : log.lines())
        if (line.find("no object named LH_ScrnColl") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 2) << "one line for each of the two";
}

} // namespace
} // namespace worldtest
