// Each kind of error in a scene, with the message that names file, object, component and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ContentKit.h"
#include "platform/content/FileContent.h"

using namespace mw;
using namespace contenttest;

namespace {

// One mistaken scene and the message it must produce. The files in the two maps are written beside
// it, for mistakes that lie in a template or a material.
struct ErrorCase {
    const char* what;
    // A std::string and not a char pointer, because many rows are put together from pieces and one
    // holds a NUL byte in the middle.
    std::string scene; // the text of scenes/S.json
    // A part of one error line, compared as plain text. Rows that begin with "scenes/S.json" or
    // "templates/Bad.json" also fix which file is blamed.
    std::string expected;
    // Keyed by name without ".json". The empty default lets a row leave it out.
    std::map<std::string, std::string> templates{}; // besides the fixture templates
    // A row that needs only materials has to write an empty {} for the templates before it.
    std::map<std::string, std::string> materials{};
};

// One object with a mover, whose fields the cases fill in.
std::string moverScene(const std::string& fields, const std::string& more = "") {
    // The fields go inside the TestMover of Road/Car. The three braces then close TestMover,
    // components and Car, so more lands in Road's list of children and has to begin with a comma.
    // With two Twin entries in it, Road holds Car, Twin and Twin, which makes "Road/Twin"
    // ambiguous.
    return R"({"settings": {"layers": ["Cars"]}, "objects": [{"name": "Road", "children": [{"name": "Car", "components": {"TestMover": {)" +
           fields + "}}}" + more + "]}]}";
}

const ErrorCase kCases[] = {
    {"JSON syntax, with line and column", "{\"objects\": [\n  {\"name\": \"A\",}\n]}",
     "scenes/S.json: line 2, column 16: syntax error while parsing object key - unexpected '}'"},
    {"a NUL byte after the value", std::string("{\"objects\": []}\n\0 00", 20),
     "scenes/S.json: line 2, column 1: a NUL byte; a content file is text"},
    {"lists nested past the depth limit, with a key after them",
     R"({"objects": [{"name": "A", "components": {"TestMover": {"lanes": )" + std::string(600, '[') +
         std::string(600, ']') + R"(, "speed": 1}}}]})",
     "scenes/S.json: lists and objects nest more than 512 levels deep"},
    {"a key given twice", R"({"objects": [{"name": "A", "name": "B"}]})",
     "scenes/S.json: the key \"name\" is given twice in one object"},
    {"unknown top-level key", R"({"objcts": []})",
     "scenes/S.json: unknown key \"objcts\"; a scene takes settings, objects"},
    {"unknown key in an object entry", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
     "scenes/S.json: object \"A\": unknown key \"postion\"; an object entry takes name, tag"},
    {"an entry that is not an object", R"({"objects": [3]})", "object \"[0]\": expected an object entry"},
    {"a missing name", R"({"objects": [{"tag": "x"}]})", "object \"[0]\": an object entry needs a \"name\""},
    {"a name with a slash", R"({"objects": [{"name": "a/b"}]})", "object \"a/b\", \"name\": a name can't contain '/'"},
    {"a dot for a name", R"({"objects": [{"name": "."}]})", "object \".\", \"name\": an object can't be named \".\""},
    {"a pose too large for a float", R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})",
     "object \"A\", \"position\": part 0 of the vector is too large"},
    {"a pose that is not a vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
     "object \"A\", \"position\": expected a vector [x, y, z], got a list of 2"},
    {"unknown component type", R"({"objects": [{"name": "A", "components": {"Mover": {}}}]})",
     "object \"A\", component \"Mover\": unknown component type"},
    {"a type only code can make", R"({"objects": [{"name": "A", "components": {"TestShape": {}}}]})",
     "object \"A\", component \"TestShape\": this component type is made only by code"},
    {"unknown field", moverScene(R"("sped": 4)"),
     "object \"Road/Car\", component \"TestMover\", field \"sped\": unknown field; TestMover has lanes, speed"},
    {"a string for a number", moverScene(R"("speed": "fast")"),
     "scenes/S.json: object \"Road/Car\", component \"TestMover\", field \"speed\": expected a number, got \"fast\""},
    {"a number past a float's range", moverScene(R"("speed": 1e39)"),
     "field \"speed\": the number is too large for a field (at most about 3.4e38), got 1e+39"},
    {"a fraction for an integer", moverScene(R"("lanes": 1.5)"), "field \"lanes\": expected an integer, got 1.5"},
    {"an integer out of range", moverScene(R"("lanes": 3000000000)"),
     "field \"lanes\": expected an integer from -2147483648 to 2147483647, got 3000000000"},
    {"a number for a boolean", moverScene(R"("loop": 1)"), "field \"loop\": expected true or false, got 1"},
    {"a colour out of range", moverScene(R"("tint": [255, 0, 0])"),
     "field \"tint\": colour parts go from 0 to 1, got 255"},
    {"a bad colour text", moverScene(R"("tint": "#ff00")"), "field \"tint\": expected a colour"},
    {"a list element of the wrong type", moverScene(R"("stops": [1, "x"])"),
     "field \"stops\", element 1: expected an integer, got \"x\""},
    {"a reference written as a string", moverScene(R"("target": "Road")"),
     "field \"target\": expected an object reference {\"ref\": \"Path/To/Object\"} or null, got \"Road\""},
    {"a dangling object reference", moverScene(R"("target": {"ref": "Road/Nope"})"),
     "field \"target\": no object \"Road/Nope\" in this scene"},
    {"the template root in a scene", moverScene(R"("target": {"ref": "."})"),
     "field \"target\": \".\" names a template's own root"},
    {"a reference through shared names",
     moverScene(R"("target": {"ref": "Road/Twin"})", R"(, {"name": "Twin"}, {"name": "Twin"})"),
     "field \"target\": the path \"Road/Twin\" is ambiguous: 2 objects are named \"Twin\" under \"Road\""},
    {"a component the object lacks", moverScene(R"("lamp": {"ref": "Road", "component": "TestLamp"})"),
     "field \"lamp\": \"Road\" has no TestLamp component"},
    {"a component of the wrong type", moverScene(R"("lamp": {"ref": "Road/Car", "component": "TestMover"})"),
     "field \"lamp\": expected a reference to a TestLamp component, got a TestMover"},
    {"a component index past the end",
     moverScene(R"("lamp": {"ref": "Road/L", "component": "TestLamp", "index": 1})",
                R"(, {"name": "L", "components": {"TestLamp": {}}})"),
     "field \"lamp\": \"Road/L\" has 1 TestLamp component(s), so there is none at index 1"},
    {"an unknown template in a field", moverScene(R"("spawn": {"template": "Nope"})"),
     "field \"spawn\": no template named \"Nope\" in"},
    {"a path for a template name", moverScene(R"("spawn": {"template": "../Car"})"),
     "field \"spawn\": \"../Car\" is not a template name"},
    {"an unknown template instance", R"({"objects": [{"instance": "Nope", "name": "N"}]})",
     "object \"N\", \"instance\": no template named \"Nope\""},
    {"a template cycle",
     R"({"objects": [{"instance": "LoopA"}]})",
     "\"instance\": template cycle: LoopA -> LoopB -> LoopA",
     {{"LoopA", R"({"children": [{"instance": "LoopB"}]})"}, {"LoopB", R"({"children": [{"instance": "LoopA"}]})"}}},
    {"an error inside a template file",
     R"({"objects": [{"instance": "Bad"}]})",
     "templates/Bad.json: object \"Bad/Wheel\", component \"TestMover\", field \"sped\": unknown field",
     {{"Bad", R"({"children": [{"name": "Wheel", "components": {"TestMover": {"sped": 1}}}]})"}}},
    {"an override of a field the type lacks",
     R"({"settings": {"layers": ["Cars"]}, "objects": [{"instance": "Car", "name": "Car3", "override": {"TestMover": {"sped": 4}}}]})",
     "object \"Car3\", component \"TestMover\", field \"sped\": unknown field"},
    {"an override of a component the instance lacks",
     R"({"settings": {"layers": ["Cars"]}, "objects": [{"instance": "Car", "override": {"TestLamp": {"intensity": 4}}}]})",
     "object \"Car\", component \"TestLamp\": the object has no TestLamp component to override"},
    {"a child override on a path the template lacks",
     R"({"settings": {"layers": ["Cars"]}, "objects": [{"instance": "Car", "childOverrides": {"Body/Nope": {"active": false}}}]})",
     "object \"Car\", \"childOverrides\", \"Body/Nope\": no object \"Body/Nope\" in the instance"},
    {"a bad per-index override of a repeat",
     R"({"settings": {"layers": ["Cars"]}, "objects": [{"repeat": "Car", "count": 3, "name": "Car{i}", "each": [null, {"override": {"TestMover": {"speed": "x"}}}]}]})",
     "object \"Car{i}\", \"each\", element 1, component \"TestMover\", field \"speed\": expected a number, got \"x\""},
    {"a per-index list longer than the count",
     R"({"settings": {"layers": ["Cars"]}, "objects": [{"repeat": "Car", "count": 1, "each": [null, null]}]})",
     "\"each\": the list has 2 entries, more than the count of 1"},
    {"a repeat count past the limit",
     R"({"settings": {"layers": ["Cars"]}, "objects": [{"repeat": "Car", "count": 20000}]})",
     "\"count\": expected an integer from 0 to 10000, got 20000"},
    {"a repeat as a template's root",
     R"({"objects": [{"instance": "Row"}]})",
     "templates/Row.json: object \"Row\": a template's root is one object",
     {{"Row", R"({"repeat": "Car", "count": 2})"}}},
    {"an unknown layer", R"({"settings": {"layers": ["Cars"]}, "objects": [{"name": "A", "layer": "Rood"}]})",
     "object \"A\", \"layer\": unknown layer \"Rood\"; the scene's layers are Default, Cars"},
    {"a template's layer the scene lacks", R"({"objects": [{"instance": "Car", "name": "C"}]})",
     "object \"C\", \"layer\": unknown layer \"Cars\"; the scene's layers are Default"},
    {"a spawnable template's layer the scene lacks",
     R"({"objects": [{"name": "A", "components": {"TestMover": {"spawn": {"template": "Frog"}}}}]})",
     "scenes/S.json: template \"Frog\", object \"Frog\", \"layer\": unknown layer \"Frog\""},
    {"a fixed step of zero", R"({"settings": {"fixedDeltaTime": 0}})",
     "scenes/S.json: settings, \"fixedDeltaTime\": the fixed step is in seconds, from 0.001 to 1; got 0"},
    {"a layer listed twice", R"({"settings": {"layers": ["Cars", "Cars"]}})",
     "settings, \"layers\", element 1: the layer \"Cars\" is listed twice"},
    {"a no-collide pair of an unknown layer", R"({"settings": {"layers": ["Cars"], "noCollide": [["Cars", "Logs"]]}})",
     "settings, \"noCollide\", element 0: unknown layer \"Logs\"; the layers are Default, Cars"},
    {"unknown settings key", R"({"settings": {"gravty": [0, 0, 0]}})", "settings: unknown key \"gravty\""},
    {"a reference left out, which is required unless marked optional",
     R"({"objects": [{"name": "Cam", "components": {"TestFollow": {}}}]})",
     "object \"Cam\", component \"TestFollow\", field \"target\": a required field"},
    {"three numbers where two are asked for",
     R"({"objects": [{"name": "A", "components": {"TestMover": {"spot": [1, 2, 0]}}}]})",
     "field \"spot\": expected two numbers [x, y], got a list of 3"},
    {"a call of an operation the target lacks",
     R"({"objects": [{"name": "A", "components": {"TestMover": {"calls": [{"target": "A", "op": "Hoot"}]}}}]})",
     "field \"calls\", element 0, \"op\": \"A\" has nothing with an operation \"Hoot\""},
    {"a required field set to null",
     R"({"objects": [{"name": "Cam", "components": {"TestFollow": {"target": null}}}]})",
     "field \"target\": a required field"},
    {"a material not given as one", moverScene(R"("finish": "Red")"),
     "field \"finish\": expected a material {\"material\": \"Name\"} or null, got \"Red\""},
    {"an unknown material", moverScene(R"("finish": {"material": "Rde"})"),
     "field \"finish\": no material named \"Rde\" in"},
    {"a material name that is a path", moverScene(R"("finish": {"material": "../Red"})"),
     "field \"finish\": \"../Red\" is not a material name"},
    {"a material file's bad colour", moverScene(R"("finish": {"material": "Red"})"),
     "materials/Red.json: \"colour\": colour parts go from 0 to 1, got 255", {}, {{"Red", R"({"colour": [255, 0, 0]})"}}},
    {"a material file's unknown key", moverScene(R"("finish": {"material": "Red"})"),
     "materials/Red.json: \"color\": unknown key \"color\"; a material takes colour, unlit", {},
     {{"Red", R"({"color": [1, 0, 0]})"}}},
    {"a material file that is not an object", moverScene(R"("finish": {"material": "Red"})"),
     "materials/Red.json: a material file holds {\"colour\": ..., \"unlit\": ...}, got a list", {}, {{"Red", "[1, 0, 0]"}}},
};

// Each row of kCases runs as a test of its own, with its own folder, so files of one case can't be
// seen by another.
class Errors : public ::testing::TestWithParam<ErrorCase> {};

// Puts every mistake through both ways in: checkScene, which lists all errors, and scene, which
// refuses to load. Both must give the expected text, so the check and the loader can't drift
// apart.
TEST_P(Errors, AreReportedWithFileObjectAndField) {
    const ErrorCase& c = GetParam();
    TempContent dir;
    // Comes before the row's own templates because the copy fails on a file that is already there.
    // Rows use the fixture's Car and Frog without listing them.
    dir.copyFixtureTemplates();
    // Written after the fixture's files, so a row can add broken templates such as LoopA and
    // LoopB, which include each other.
    for (const auto& [name, text] : c.templates)
        dir.templ(name, text);
    // The fixture copy brings templates only, so a material exists here only if the row supplies
    // it; that is what makes "Rde" unknown.
    for (const auto& [name, text] : c.materials)
        dir.material(name, text);
    // The scene is named S in every case, which is why the expected texts can spell out
    // scenes/S.json.
    dir.scene("S", c.scene);
    FileContent content(dir.dir());
    // Returns a list and not the first error, so a row's message may stand anywhere in it.
    const auto errors = content.checkScene("S");
    // Joined only for the failure message, to show what was reported in place of the expected
    // text.
    std::string all;
    for (const auto& line : errors)
        all += line + "\n";
    // One matching line is enough. A mistake may bring further errors with it, and those don't
    // fail the case.
    bool found = false;
    for (const auto& line : errors)
        found = found || line.find(c.expected) != std::string::npos;
    // The case is numbered and not named in gtest's output, so the message carries its label too.
    EXPECT_TRUE(found) << c.what << "\nexpected: " << c.expected << "\ngot:\n" << all;
    // Goes over all lines, not just the matching one. Searching backwards from position 0 can
    // match only at the start, so 0 means the line begins with the folder's path; a path further
    // along in the line wouldn't count.
    for (const auto& line : errors)
        EXPECT_EQ(line.rfind(dir.dir(), 0), 0u) << "names no file: " << line;

    // The loader refuses the scene for the same reasons.
    std::string error;
    // A scene with an error gives no value at all, not one with the faulty parts left out.
    EXPECT_FALSE(content.scene("S", error).has_value());
    // The reason has to reach the caller that only loads, not just the one that asks for a check.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
}

// Instances are numbered in the order of the table, so adding a row in the middle shifts the
// numbers of those after it.
INSTANTIATE_TEST_SUITE_P(EachKind, Errors, ::testing::ValuesIn(kCases));

// Covers what the table can't, since a row there asks only for one matching line: that reading
// goes on after a mistake, and that a mistake reached several times is reported once.
TEST(ErrorList, HoldsEveryErrorOfTheFileOnce) {
    TempContent dir;
    dir.copyFixtureTemplates();
    // Three mistakes in one file, and a broken template used by four instances.
    dir.templ("Bad", R"({"components": {"TestLamp": {"intensity": "hot"}}})");
    // A has an unknown key, B a string for a number and C a reference to nothing: three different
    // stages of reading a scene, none of which may hide the others. The repeat then places the
    // broken template Bad four times.
    dir.scene("S", R"({"objects": [
        {"name": "A", "postion": [0, 0, 0]},
        {"name": "B", "components": {"TestLamp": {"intensity": "dim"}}},
        {"name": "C", "components": {"TestMover": {"target": {"ref": "Nobody"}}}},
        {"repeat": "Bad", "count": 4}
    ]})");
    FileContent content(dir.dir());
    const auto errors = content.checkScene("S");
    // Three errors in the scene and one in the template make 4. Reporting Bad once for each
    // instance would make 3 + 4 = 7. Printing the list shows which are missing or doubled.
    ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    // One fragment for each mistake. The last names the template's file, because the error belongs
    // to Bad.json and not to the repeat entry that uses it.
    for (const char* fragment :
         {"object \"A\": unknown key \"postion\"", "object \"B\", component \"TestLamp\", field \"intensity\"",
          "no object \"Nobody\"", "templates/Bad.json: object \"Bad\", component \"TestLamp\""}) {
        // Counts the lines that hold the fragment, where a plain search would also accept a
        // message given twice.
        const auto hits = std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
        // Zero means the mistake was lost, more than one that it was repeated; the total of 4
        // alone could hide one of each.
        EXPECT_EQ(hits, 1) << fragment;
    }
}

} // namespace
