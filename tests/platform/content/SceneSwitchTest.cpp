// A broken scene is refused before anything is torn down: the running scene goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ContentKit.h"
#include "platform/content/FileContent.h"
#include "platform/content/MemoryContent.h"
#include "platform/core/Log.h"

using namespace mw;
using namespace contenttest;

namespace {

std::string fixtureStage() {
    std::ifstream in(fixtureDir() + "/scenes/Stage.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stage with one mistake in its very last object, after everything else would have been built.
std::string brokenStage() {
    std::string text = fixtureStage();
    const auto at = text.find("\"stops\": [1, 2, 3]");
    text.replace(at, 18, "\"stops\": [1, 2.5]");
    return text;
}

class SceneSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        dir.copyFixtureTemplates();
        dir.scene("Stage", fixtureStage());
        dir.scene("Broken", brokenStage());
        content = std::make_unique<FileContent>(dir.dir()); // lists the folder as it is now
        world.addContentSource(*content);
        ASSERT_TRUE(world.loadSceneNow("Stage"));
        player = findAny(world, "Player");
        ASSERT_NE(player, nullptr);
        count = world.objectCount();
    }

    void expectStageRunning() {
        EXPECT_EQ(world.sceneName(), "Stage");
        EXPECT_EQ(world.objectCount(), count);
        EXPECT_EQ(findAny(world, "Player"), player);
        EXPECT_DOUBLE_EQ(world.settings().fixedDeltaTime, 0.01);
        world.frame(0.02);
        EXPECT_NE(world.instantiate(TemplateRef{"Frog"}), nullptr);
    }

    TempContent dir;
    std::unique_ptr<FileContent> content;
    World world;
    SceneObject* player = nullptr;
    std::size_t count = 0;
};

TEST_F(SceneSwitch, LoadingABrokenSceneNowFailsAndKeepsTheCurrentOne) {
    std::string error;
    EXPECT_FALSE(world.loadSceneNow("Broken", &error));
    EXPECT_NE(error.find("scenes/Broken.json: object \"Player\", component \"TestMover\", field \"stops\", element 1: "
                         "expected an integer, got 2.5"),
              std::string::npos)
        << error;
    expectStageRunning();
}

TEST_F(SceneSwitch, ALoadAtTheEndOfTheFrameIsRefusedAndLogged) {
    LogCapture log;
    EXPECT_TRUE(world.loadScene("Broken")); // listed, so it is queued
    world.frame(0.02);
    EXPECT_TRUE(log.contains("scene 'Broken' not loaded:"));
    EXPECT_TRUE(log.contains("expected an integer, got 2.5"));
    expectStageRunning();
}

TEST_F(SceneSwitch, AFixedFileLoadsOnTheNextTry) {
    EXPECT_FALSE(world.loadSceneNow("Broken"));
    dir.scene("Broken", fixtureStage());
    const ObjectRef oldPlayer(player);
    std::string error;
    EXPECT_TRUE(world.loadSceneNow("Broken", &error)) << error;
    EXPECT_EQ(world.sceneName(), "Broken");
    EXPECT_EQ(world.objectCount(), count);
    EXPECT_FALSE(oldPlayer);
    EXPECT_NE(findAny(world, "Player"), nullptr);
}

} // namespace

namespace {

// Spawning a template that does not check clean says what is wrong with it, not that it is missing.
TEST(Spawn, ABrokenTemplateIsLoggedWithTheLoadersMessage) {
    registerTestTypes();
    MemoryContent content({}, {{"Lamp", R"({"components": {"TestLamp": {"intensity": "bright"}}})"}});
    World world;
    world.addContentSource(content);
    LogCapture log;
    EXPECT_EQ(world.instantiate(TemplateRef{"Lamp"}), nullptr);
    EXPECT_TRUE(log.contains("instantiate: template 'Lamp' can't be made: memory/templates/Lamp.json: object "
                             "\"Lamp\", component \"TestLamp\", field \"intensity\": expected a number"))
        << ::testing::PrintToString(log.lines());
}

} // namespace

namespace {

// Spawns reuse what the last scene load read, and a template found spawnable is not checked
// again until then; the next load reads the files afresh, and its spawns are checked anew.
TEST(Spawn, ATemplateEditedSinceIsCheckedAgainFromTheNextSceneLoad) {
    registerTestTypes();
    TempContent dir;
    dir.scene("Room", R"({"objects": [{"name": "Floor"}]})");
    dir.templ("Lamp", R"({"components": {"TestLamp": {"intensity": 2}}})");
    dir.templ("Broken", R"({"components": {"TestLamp": {"intensity": "bright"}}})");
    FileContent content(dir.dir());
    World world;
    world.addContentSource(content);
    ASSERT_TRUE(world.loadSceneNow("Room"));
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        SceneObject* lamp = world.instantiate(TemplateRef{"Lamp"});
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->getComponent<TestLamp>()->intensity, 2);
        EXPECT_EQ(world.instantiate(TemplateRef{"Broken"}), nullptr) << "refused every time, not only the first";
    }
    int refusals = 0;
    for (const auto& line : log.lines())
        if (line.find("template 'Broken' can't be made") != std::string::npos) ++refusals;
    EXPECT_EQ(refusals, 2);

    dir.templ("Lamp", R"({"components": {"TestLamp": {"intensity": "dim"}}})");
    EXPECT_NE(world.instantiate(TemplateRef{"Lamp"}), nullptr) << "still the reading of the last load";
    ASSERT_TRUE(world.loadSceneNow("Room"));
    EXPECT_EQ(world.instantiate(TemplateRef{"Lamp"}), nullptr) << "the new reading finds the edit";
    EXPECT_TRUE(log.contains("template 'Lamp' can't be made"));
}

} // namespace
