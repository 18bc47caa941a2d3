// --check-content (the application's check over a content folder): every error of every file,
// one per line, a summary, and the exit code.
#include <gtest/gtest.h>

#include <sstream>

#include "ContentKit.h"
#include "platform/app/CheckContent.h"
#include "platform/content/FileContent.h"

using namespace mw;
using namespace contenttest;

namespace {

// Splits the output so that it can be compared line by line. A line break at the very end adds no
// empty line, while a blank line in the middle is kept and would fail the comparison.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// No TempContent is made here, so the component types have to be registered by hand before the
// fixture's files are checked.
TEST(CheckContent, PassesTheFixtureFolder) {
    registerTestTypes();
    std::ostringstream out;
    EXPECT_EQ(checkContent(fixtureDir(), out), 0) << out.str();
    // One line is the whole output when nothing is wrong. The count of one takes the singular, "1
    // scene", and zero the plural.
    EXPECT_EQ(linesOf(out.str()),
              std::vector<std::string>{"check-content: " + fixtureDir() + ": 1 scene, 5 templates, 0 materials and 0 sounds, no errors"});
}

// Car and Good are valid and add nothing but their counts; each other file holds one mistake.
TEST(CheckContent, ListsEveryErrorOfEveryFileOnce) {
    TempContent dir;
    dir.templ("Car", R"({"layer": "Cars"})");
    dir.scene("Good", R"({"settings": {"layers": ["Cars"]}, "objects": [{"instance": "Car"}]})");
    // Wreck is placed twice and is broken inside, but its error must come out once.
    dir.scene("Bad", R"({"objects": [{"name": "A", "tag": 3}, {"instance": "Wreck"}, {"instance": "Wreck"}]})");
    dir.templ("Wreck", R"({"components": {"TestLamp": {"intensity": "bright"}}})");
    // No scene uses Lost, so there is no single scene whose layers could decide. It is checked
    // against the layers of all scenes together, here Cars and Default.
    dir.templ("Lost", R"({"layer": "Nowhere"})");
    dir.templ("Broken", "{");
    // A material no scene uses is still checked.
    dir.material("Dull", R"({"unlit": "yes"})");
    std::ostringstream out;
    EXPECT_EQ(checkContent(dir.dir(), out), 1);
    const auto lines = linesOf(out.str());
    // Order counts, as the lists are compared whole: first Bad's own error, then Wreck's, which
    // Bad reaches, then the templates no scene uses, then the materials. The summary counts Bad
    // and Good as 2 scenes and Car, Wreck, Lost and Broken as 4 templates.
    const std::vector<std::string> expected = {
        dir.dir() + "/scenes/Bad.json: object \"A\", \"tag\": expected a string, got 3",
        dir.dir() + "/templates/Wreck.json: object \"Wreck\", component \"TestLamp\", field \"intensity\": expected a "
                    "number, got \"bright\"",
        dir.dir() + "/templates/Broken.json: line 1, column 2: syntax error while parsing object key - unexpected "
                    "end of input; expected string literal",
        dir.dir() + "/templates/Lost.json: object \"Lost\", \"layer\": unknown layer \"Nowhere\"; no scene lists it; "
                    "the scenes' layers are Cars, Default",
        dir.dir() + "/materials/Dull.json: \"unlit\": expected true or false, got \"yes\"",
        "check-content: " + dir.dir() + ": 2 scenes, 4 templates, 1 material and 0 sounds, 5 errors",
    };
    EXPECT_EQ(lines, expected);

    // Checked one at a time, files give the same lines as the whole run: Bad brings its own error
    // and that of Wreck, which it uses, but not those of templates it never touches.
    FileContent content(dir.dir());
    EXPECT_EQ(content.checkTemplate("Lost"), std::vector<std::string>{expected[3]});
    EXPECT_EQ(content.checkScene("Bad"), (std::vector<std::string>{expected[0], expected[1]}));
    EXPECT_TRUE(content.checkScene("Good").empty());
}

TEST(CheckContent, FailsOnAFolderThatIsNotThere) {
    std::ostringstream out;
    // A missing folder is a failure with a message, not an empty folder that passes with no
    // errors.
    EXPECT_EQ(checkContent("/nonexistent/content", out), 1);
    EXPECT_NE(out.str().find("/nonexistent/content: not a folder"), std::string::npos) << out.str();
}

} // namespace
