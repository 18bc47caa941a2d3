// A content folder on a base (base.json): the base's templates and materials are the folder's
// too, its own files win, the base's scenes stay the base's, and a base.json that can't be used
// says why while the folder's own files go on working.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentKit.h"
#include "platform/content/ContentHash.h"
#include "platform/content/FileContent.h"
#include "support/TempDir.h"

using namespace mw;
using namespace contenttest;

namespace {

// Two folders side by side: shared/ (the base) and own/, which builds on it.
class BaseFolder : public ::testing::Test {
protected:
    // Post includes Lamp as its child Top, and Yard places both: Post as it stands, Bright with
    // intensity raised to 5. One load therefore shows an untouched Lamp (1) next to an overridden
    // one (5). Neither template exists under own/, so both names resolve only through base.json.
    void SetUp() override {
        registerTestTypes();
        root.write("shared/templates/Lamp.json", R"({"components": {"TestLamp": {"intensity": 1}}})");
        root.write("shared/templates/Post.json", R"({"children": [{"instance": "Lamp", "name": "Top"}]})");
        root.write("shared/materials/Red.json", R"({"colour": [1, 0, 0, 1]})");
        root.write("shared/scenes/SharedStage.json", R"({"objects": [{"name": "A"}]})");
        root.write("own/base.json", R"({"base": "../shared"})");
        root.write("own/scenes/Yard.json", R"({"objects": [
            {"instance": "Post", "name": "Post"},
            {"instance": "Lamp", "name": "Bright", "override": {"TestLamp": {"intensity": 5}}}]})");
    }
    std::string own() const { return root.file("own"); }
    // Returns the Bright object for the tests that look at it. A failed load is recorded but
    // doesn't stop the test, so the result can be null and a caller that uses it has to assert
    // first.
    SceneObject* load(World& world, FileContent& content, const std::string& scene = "Yard") {
        world.addContentSource(content);
        std::string error;
        EXPECT_TRUE(world.loadSceneNow(scene, &error)) << error;
        return world.find("Bright");
    }
    mwtest::TempDir root{"mw-base"};
};

TEST_F(BaseFolder, AScenePlacesTheBasesTemplatesAndOverridesTheirFields) {
    FileContent content(own());
    World world;
    SceneObject* bright = load(world, content);
    ASSERT_NE(bright, nullptr);
    // The scene's override replaces the 1 written in shared/templates/Lamp.json.
    EXPECT_EQ(bright->getComponent<TestLamp>()->intensity, 5);
    // A base template that includes another base template.
    ASSERT_NE(world.find("Post/Top"), nullptr);
    // Top comes from the same Lamp file as Bright but keeps the file's 1, so an override stays
    // with the one instance it is written on.
    EXPECT_EQ(world.find("Post/Top")->getComponent<TestLamp>()->intensity, 1);
    std::string error;
    // Asking by name finds the base's template as well, without a scene being involved.
    EXPECT_TRUE(content.templ("Lamp", error).has_value()) << error;
}

TEST_F(BaseFolder, TheFoldersOwnFileOfANameWins) {
    // Same name as the base's Lamp with a different number, so the intensity seen later tells
    // which file was read: 2 for own/, 1 for shared/.
    root.write("own/templates/Lamp.json", R"({"components": {"TestLamp": {"intensity": 2}}})");
    FileContent content(own());
    World world;
    load(world, content);
    // Post itself still comes from shared/, yet the Lamp it includes is the one in own/. Names
    // inside a base template are looked up from the folder being loaded, not from the folder the
    // template lies in.
    EXPECT_EQ(world.find("Post/Top")->getComponent<TestLamp>()->intensity, 2);
    // The choice is made file by file: Lamp is shown under own/, while Post, which own/ lacks, is
    // still shown under shared/.
    EXPECT_NE(content.displayPath({ContentKind::Template, "Lamp"}).find("own/templates/Lamp.json"), std::string::npos);
    EXPECT_NE(content.displayPath({ContentKind::Template, "Post"}).find("shared/templates/Post.json"), std::string::npos);
}

TEST_F(BaseFolder, TheBasesScenesAreNotTheFolders) {
    FileContent content(own());
    // SharedStage lies in shared/scenes and must not be listed; only Yard is the folder's own.
    EXPECT_EQ(content.sceneNames(), std::vector<std::string>{"Yard"});
}

TEST_F(BaseFolder, TheCheckCountsTheOwnFilesAndNamesABrokenBaseTemplateTheScenesUse) {
    // Pole gives own/ one template of its own. The base's Lamp, Post and Red must stay out of the
    // totals, which is why the counts below are 1 scene, 1 template and 0 materials.
    root.write("own/templates/Pole.json", R"({"components": {"TestLamp": {}}})");
    FileContent clean(own());
    ContentReport report = clean.checkAll();
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an element, so an empty list is never read.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.scenes, 1);
    EXPECT_EQ(report.templates, 1);
    EXPECT_EQ(report.materials, 0);

    // Breaks a file of the base, not of own/. Yard reaches it twice, through Post and through
    // Bright, so the check has to follow a scene's templates into the base although it doesn't
    // count them.
    root.write("shared/templates/Lamp.json", R"({"components": {"TestLamp": {"intensity": "high"}}})");
    FileContent broken(own());
    report = broken.checkAll();
    ASSERT_FALSE(report.errors.empty());
    // The message has to point at the file to mend, which is the one in shared/.
    EXPECT_NE(report.errors.front().find("shared/templates/Lamp.json"), std::string::npos) << report.errors.front();
}

TEST_F(BaseFolder, AMissingNameIsLookedForInBothFolders) {
    // Lmap is in neither folder, so the lookup goes through own/ and then the base before it gives
    // up.
    root.write("own/scenes/Typo.json", R"({"objects": [{"instance": "Lmap", "name": "L"}]})");
    FileContent content(own());
    const auto errors = content.checkScene("Typo");
    ASSERT_EQ(errors.size(), 1u);
    // Both places searched belong in the single message, joined by "or", with the folder's own
    // first.
    EXPECT_NE(errors[0].find("own/templates or "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("shared/templates"), std::string::npos) << errors[0];
}

TEST_F(BaseFolder, TheBasesFilesAreWatchedAndHashed) {
    FileContent content(own());
    World world;
    load(world, content);
    // Lamp is listed under its plain name with no mark of the folder it came from; the reference
    // is the same as for a template in own/.
    const auto files = content.filesOf("Yard");
    EXPECT_NE(std::find(files.begin(), files.end(), ContentFileRef{ContentKind::Template, "Lamp"}), files.end());
    // Taken before the base's file is rewritten, so that the last line can compare it with the
    // stamp afterwards.
    const std::string stamp = content.stamp({ContentKind::Template, "Lamp"});
    EXPECT_FALSE(stamp.empty());

    std::string error;
    // Only own/ is passed in. The hash can change with a file in shared/ only if it follows
    // base.json.
    const std::string before = contentHash(own(), error);
    ASSERT_FALSE(before.empty()) << error;
    // Going from 1 to 30 changes the length of the file as well as its content.
    root.write("shared/templates/Lamp.json", R"({"components": {"TestLamp": {"intensity": 30}}})");
    EXPECT_NE(contentHash(own(), error), before);
    // Asked of the same FileContent as before, so a stamp must follow the file on disk and not
    // stay as it was at the first call.
    EXPECT_NE(content.stamp({ContentKind::Template, "Lamp"}), stamp);
}

// One way for own/base.json to be unusable, with the reason that has to be given for it.
struct BadBase {
    // Also becomes the name of the test instance, so two rows must still differ once everything
    // but letters and digits is dropped.
    const char* what;
    // The whole text of own/base.json for the case.
    const char* text;
    const char* message; // part of the listing problem
};

// The first row is cut off in the middle of an object, so it fails in the parser; the others are
// well-formed JSON that fails on what it says. The nowhere folder is never created, while layered
// is written by the test itself.
const BadBase kBadBases[] = {
    {"not JSON", "{\"base\": ", "base.json: line"},
    {"no base key", R"({"folder": "../shared"})", "expected {\"base\""},
    {"an empty path", R"({"base": ""})", "names no folder"},
    {"no content folder there", R"({"base": "../nowhere"})", "is not a content folder"},
    {"a base on a base", R"({"base": "../layered"})", "has a base of its own"},
};

// BaseFolder is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base class.
class BadBaseFile : public BaseFolder, public ::testing::WithParamInterface<BadBase> {};

TEST_P(BadBaseFile, IsAListingProblemAndTheOwnFilesStillLoad) {
    // A proper content folder in every respect except that it has a base.json too, so the last
    // case can fail only for being a second level of base. The other cases don't point at it.
    root.write("layered/templates/Lamp.json", R"({"components": {"TestLamp": {}}})");
    root.write("layered/base.json", R"({"base": "../shared"})");
    // Replaces the working base.json from SetUp, and so has to come before baseFolder and
    // FileContent look at the folder.
    root.write("own/base.json", GetParam().text);
    // Plain uses no template, so it needs nothing from the base and can load without one.
    root.write("own/scenes/Plain.json", R"({"objects": [{"name": "A"}]})");
    std::string error;
    EXPECT_FALSE(baseFolder(own(), error).has_value());
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;

    FileContent content(own());
    const ContentReport report = content.checkAll();
    // The report must hold exactly the text baseFolder gave, as a line of its own, so the two
    // can't describe the same problem differently.
    EXPECT_NE(std::find(report.errors.begin(), report.errors.end(), error), report.errors.end()) << error;
    World world;
    world.addContentSource(content);
    EXPECT_TRUE(world.loadSceneNow("Plain", &error)) << error;
    // Yard needs Post and Lamp, which exist only in shared/, so it can't load while the base is
    // out of reach.
    EXPECT_FALSE(world.loadSceneNow("Yard", &error));
}

// gtest takes only letters, digits and underscores in a parameter's name, so the rest is dropped:
// "no base key" becomes "nobasekey".
INSTANTIATE_TEST_SUITE_P(Cases, BadBaseFile, ::testing::ValuesIn(kBadBases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST_F(BaseFolder, AnAbsolutePathNamesTheBaseWhereverTheFolderIs) {
    // The path is spliced between the quotes of the JSON text. The folder holds nothing but
    // base.json, which is enough for baseFolder to answer.
    root.write("moved/base.json", std::string(R"({"base": ")") + root.file("shared") + R"("})");
    std::string error;
    // An optional without a value never equals a string, so this also fails when no base is found,
    // and then prints the reason.
    EXPECT_EQ(baseFolder(root.file("moved"), error), root.file("shared")) << error;
}

// Stands outside the fixture because SetUp would write a base.json.
TEST(BaseFolderAbsent, LeavesAFolderOnItsOwn) {
    mwtest::TempDir dir{"mw-base"};
    dir.write("templates/Lamp.json", R"({"components": {}})");
    std::string error;
    EXPECT_FALSE(baseFolder(dir.path(), error).has_value());
    // No value with an empty error means there is no base, while a base.json that can't be used
    // gives no value and a message. A caller has to look at the error to tell the two apart.
    EXPECT_EQ(error, "");
}

} // namespace
