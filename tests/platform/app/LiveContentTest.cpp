// --live-content: a saved scene, template or material file reloads the running scene; a save
// with errors leaves it running and shows the first error as one line.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/EngineComponents.h"
#include "platform/app/LiveContent.h"
#include "platform/content/FileContent.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

// A component for these tests only. Its one field is a material, so the scene file can name Wood
// and a test can read back the colour that the material file gave it.
struct Swatch : mw::Component {
    mw::Material look;
    static void bind(mw::Fields<Swatch>& f) { f.field("look", &Swatch::look); }
};

// A scene of a sign (its text in the scene file) and a post from a template, wearing a material.
struct Yard {
    // Members are destroyed in reverse order: live, which is built from the world and the content,
    // goes first, and the folder with the files goes last.
    mwtest::TempDir dir;
    mw::World world;
    std::unique_ptr<mw::FileContent> content;
    std::unique_ptr<mw::LiveContent> live;

    Yard() {
        mw::registerEngineComponents();
        mw::ComponentRegistry::instance().add<Swatch>();
        std::filesystem::create_directories(dir.file("scenes"));
        std::filesystem::create_directories(dir.file("templates"));
        std::filesystem::create_directories(dir.file("materials"));
        scene("one");
        dir.write("templates/Post.json", R"({"components": {"MeshRenderer": {"primitive": "box"}}})");
        // No object in the scene names this template. It is there so that a test can save a file
        // the scene doesn't depend on.
        dir.write("templates/Unused.json", R"({"components": {"MeshRenderer": {}}})");
        dir.write("materials/Wood.json", R"({"colour": [0.5, 0.3, 0.1]})");
        content = std::make_unique<mw::FileContent>(dir.path());
        world.addContentSource(*content);
        std::string error;
        EXPECT_TRUE(world.loadSceneNow("Yard", &error)) << error;
        live = std::make_unique<mw::LiveContent>(world, *content);
        live->poll(); // takes in the running scene's files
    }

    // Writes the whole scene file afresh. The sign's text is pasted into the JSON as it is, so it
    // must hold no quotes or backslashes. Naming a template that doesn't exist is how a test makes
    // a save with an error.
    void scene(const std::string& sign, const std::string& postTemplate = "Post") {
        dir.write("scenes/Yard.json", R"({"objects": [
            {"name": "Sign", "components": {"Text": {"text": ")" + sign + R"("}, "Swatch": {"look": {"material": "Wood"}}}},
            {"instance": ")" + postTemplate + R"(", "name": "Post"}]})");
    }
    // A look and a frame, as the main loop does them.
    void step() {
        // The poll comes before the frame, so a save it notices can show in the world by the end
        // of the same step. The tests rely on this, checking the outcome after a single step.
        live->poll();
        world.frame(0.01);
    }
    // Looks the sign up again on each call, because a reload may replace the object. It must exist
    // and have a Text, as neither result is checked for null.
    std::string sign() const { return world.find("Sign")->getComponent<mw::Text>()->text; }
    // The tests compare this pointer to show that no reload happened. They don't use it for the
    // opposite, since a new object could be given the old address; a reload is shown by changed
    // content instead.
    mw::SceneObject* signObject() const { return world.find("Sign"); }
};

TEST(LiveContent, ASavedSceneFileReloadsTheScene) {
    Yard yard;
    mw::SceneObject* before = yard.signObject();
    yard.step();
    EXPECT_EQ(yard.signObject(), before) << "nothing saved, nothing reloaded";
    // The new text is longer than "one", so the file changes in size as well, which shows even
    // where two writes share a timestamp.
    yard.scene("two, longer");
    mw::LogCapture log;
    yard.step();
    EXPECT_EQ(yard.sign(), "two, longer");
    EXPECT_TRUE(log.contains("scenes/Yard.json saved; reloading scene 'Yard'"));
}

TEST(LiveContent, ATemplateOrMaterialOfTheSceneReloadsItAndAnUnrelatedFileDoesNot) {
    Yard yard;
    mw::SceneObject* before = yard.signObject();
    yard.dir.write("templates/Unused.json", R"({"components": {"MeshRenderer": {"primitive": "sphere"}}})");
    // Two steps, so that a reload arriving one step late would be caught as well.
    yard.step();
    yard.step();
    EXPECT_EQ(yard.signObject(), before);

    yard.dir.write("templates/Post.json", R"({"components": {"MeshRenderer": {"primitive": "cylinder"}}})");
    yard.step();
    EXPECT_EQ(yard.world.find("Post")->getComponent<mw::MeshRenderer>()->primitive, "cylinder");

    yard.dir.write("materials/Wood.json", R"({"colour": [0.25, 0.3, 0.1]})");
    yard.step();
    // Only red was changed, from 0.5 to 0.25. The file gives three numbers, and the fourth
    // component, alpha, is expected to be 1.
    EXPECT_EQ(yard.signObject()->getComponent<Swatch>()->look.colour, (mw::Color{0.25f, 0.3f, 0.1f, 1}));
}

TEST(LiveContent, AFileWithErrorsKeepsTheRunningSceneAndShowsOneLineUntilItIsMended) {
    Yard yard;
    yard.scene("two", "Pots"); // no such template
    // Opened before the step, so it holds everything logged while the bad save is handled. The
    // count below requires that to be a single line.
    mw::LogCapture log;
    yard.step();
    EXPECT_EQ(yard.sign(), "one") << "the running scene stays";
    const std::string shown = yard.live->shownError();
    EXPECT_NE(shown.find("no template named \"Pots\""), std::string::npos) << shown;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("live-content: scene 'Yard' not reloaded: "), std::string::npos) << log.lines()[0];

    // A template made after launch is found once the scene names it.
    yard.dir.write("templates/Pots.json", R"({"components": {"MeshRenderer": {"primitive": "cone"}}})");
    // A good save that still names Post comes first, then one that names Pots. The sign reads
    // "three" after either, so it is the cone that shows the second reload took place, as Post is
    // a box.
    yard.scene("three");
    yard.step();
    yard.scene("three", "Pots");
    yard.step();
    EXPECT_EQ(yard.sign(), "three");
    EXPECT_EQ(yard.world.find("Post")->getComponent<mw::MeshRenderer>()->primitive, "cone");
    EXPECT_EQ(yard.live->shownError(), "");
    // Once a reload succeeds, no object of this name may remain in the world.
    EXPECT_EQ(yard.world.find("LiveContentError"), nullptr);
}

} // namespace

TEST(LiveContent, ASavedTemplateOfTheBaseFolderReloadsASceneBuiltOnIt) {
    mw::registerEngineComponents();
    mwtest::TempDir dir;
    dir.write("shared/templates/Post.json", R"({"components": {"MeshRenderer": {"primitive": "box"}}})");
    // The base path is relative to the folder holding base.json, so "../shared" from own leads to
    // the shared folder beside it. Post exists only there, so the scene can load only by way of
    // the base.
    dir.write("own/base.json", R"({"base": "../shared"})");
    dir.write("own/scenes/Yard.json", R"({"objects": [{"instance": "Post", "name": "Post"}]})");
    mw::FileContent content(dir.file("own"));
    mw::World world;
    world.addContentSource(content);
    std::string error;
    ASSERT_TRUE(world.loadSceneNow("Yard", &error)) << error;
    mw::LiveContent live(world, content);
    live.poll();

    dir.write("shared/templates/Post.json", R"({"components": {"MeshRenderer": {"primitive": "sphere"}}})");
    mw::LogCapture log;
    live.poll();
    world.frame(0.01);
    EXPECT_TRUE(log.contains("shared/templates/Post.json saved; reloading scene 'Yard'"));
    // Stops the test before the next line would go through a null pointer.
    ASSERT_NE(world.find("Post"), nullptr);
    EXPECT_EQ(world.find("Post")->getComponent<mw::MeshRenderer>()->primitive, "sphere");
}
