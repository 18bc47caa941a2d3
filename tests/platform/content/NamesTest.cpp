// Scene and template names are looked up among the listed files and never used as paths.
#include <gtest/gtest.h>

#include <fstream>

#include "ContentKit.h"
#include "platform/content/FileContent.h"

using namespace mw;
using namespace contenttest;

namespace {

// Each case runs against both lookups, so its expected text must fit the scene message and the
// template message alike. Streaming what into the first check of each pair tells which name was
// wrongly accepted.
struct NameCase {
    const char* what;
    std::string name;
    const char* expected; // in the message, for a scene and (with "template") for a template
};

// Several rows match files that SetUp puts on disk: from the scenes folder, "../x" would reach
// x.json and "a/b" would reach scenes/a/b.json. The NUL row passes its length, 3, because a plain
// literal would end at the NUL and become "S", a scene that exists. "Nope" is well formed, so it
// expects the message for a missing file instead of the one for an unusable name.
const NameCase kNames[] = {
    {"a step up", "../x", "is not a"},
    {"a step up into the other folder", "../templates/Car", "is not a"},
    {"a slash", "a/b", "is not a"},
    {"a backslash", "a\\b", "is not a"},
    {"two dots", "..", "is not a"},
    {"an absolute path", "/etc/passwd", "is not a"},
    {"empty", "", "is not a"},
    {"a NUL", std::string("S\0x", 3), "is not a"},
    {"a name no file has", "Nope", "no "},
};

class Names : public ::testing::TestWithParam<NameCase> {
protected:
    void SetUp() override {
        dir.copyFixtureTemplates();
        dir.scene("S", R"({"objects": [{"name": "A"}]})");
        // Valid files a path could reach if a name were ever used as one.
        std::ofstream(dir.dir() + "/x.json") << R"({"objects": [{"name": "Escaped"}]})";
        // An ofstream does not create folders, so without this the file below would silently not
        // be written and the "a/b" row would have nothing to reach.
        std::filesystem::create_directories(dir.dir() + "/scenes/a");
        std::ofstream(dir.dir() + "/scenes/a/b.json") << R"({"objects": [{"name": "Escaped"}]})";
    }
    TempContent dir;
};

TEST_P(Names, AreRefusedAndNeverReadAsPaths) {
    const NameCase& c = GetParam();
    FileContent content(dir.dir());
    std::string error;
    EXPECT_FALSE(content.scene(c.name, error).has_value()) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find("scene"), std::string::npos) << error;

    // Emptied so that the checks below can't pass on text left over from the scene lookup.
    error.clear();
    EXPECT_FALSE(content.templ(c.name, error).has_value()) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find("template"), std::string::npos) << error;

    World world;
    world.addContentSource(content);
    // Loading "S" first shows that the content source works and gives the refused load a running
    // scene to leave alone: "A" must still be found at the end.
    ASSERT_TRUE(world.loadSceneNow("S"));
    EXPECT_FALSE(world.loadSceneNow(c.name));
    EXPECT_EQ(world.instantiate(TemplateRef{c.name}), nullptr);
    EXPECT_EQ(findAny(world, "Escaped"), nullptr);
    EXPECT_NE(findAny(world, "A"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachEscape, Names, ::testing::ValuesIn(kNames));

// Four entries lie in the scenes folder and one is listed. The text file and the folder named like
// a scene are passed over without an error, while the .json file with an unusable name must be
// reported, hence exactly one error.
TEST(Listing, HasOnlyJsonFilesWithUsableNames) {
    TempContent dir;
    dir.scene("Good", R"({"objects": []})");
    dir.scene("bad..name", R"({"objects": []})");
    std::ofstream(dir.dir() + "/scenes/notes.txt") << "not a scene";
    std::filesystem::create_directories(dir.dir() + "/scenes/Folder.json");
    FileContent content(dir.dir());
    EXPECT_EQ(content.sceneNames(), std::vector<std::string>{"Good"});
    const ContentReport report = content.checkAll();
    ASSERT_EQ(report.errors.size(), 1u) << ::testing::PrintToString(report.errors);
    EXPECT_NE(report.errors[0].find("scenes/bad..name.json: not usable as a scene name"), std::string::npos);
}

} // namespace
