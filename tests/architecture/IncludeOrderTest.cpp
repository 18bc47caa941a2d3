// The source tree keeps its include rules, and the check names what breaks them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "IncludeRules.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Puts each problem on its own line, for failure messages and for the substring search below.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Runs the checker on the real source tree, so a forbidden include anywhere under src fails here
// with its file and line in the output.
TEST(IncludeOrder, TheSourceTreeKeepsIt) {
    const auto problems = archtest::includeProblems({MW_SOURCE_DIR});
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A tree of a few files with the real order and module list, and one planted include.
class PlantedInclude : public ::testing::Test {
protected:
    // Builds a tree that breaks no rule. The order and the link lists are copied from the real
    // tree, so the planted cases are judged by the rules in force, and a change to either file can
    // change what a case reports.
    void SetUp() override {
        fs::create_directories(root() / "docs");
        fs::copy_file(fs::path(MW_SOURCE_DIR) / "docs/architecture.md", root() / "docs/architecture.md");
        fs::copy_file(fs::path(MW_SOURCE_DIR) / "CMakeLists.txt", root() / "CMakeLists.txt");
        write("src/platform/core/World.h", "#pragma once\n#include <vector>\n");
        write("src/platform/storage/PrefStore.h", "#pragma once\n#include \"platform/core/World.h\"\n");
        write("src/platform/render/Renderer.h", "#pragma once\n");
        write("src/platform/core/JsonDocument.h", "#pragma once\n#include <nlohmann/json.hpp>\n");
        // Loader.h reaches the JSON library only through JsonDocument.h. That is allowed between
        // engine headers, and gives a later case an indirect path to find.
        write("src/platform/content/Loader.h", "#pragma once\n#include \"platform/core/JsonDocument.h\"\n");
        write("src/play/Stage.cpp", "#include \"platform/core/World.h\"\n");
        // The one folder edge of the basic tree, frog to play; the loop cases close it into a
        // ring. Stage.h itself is not written, as the checker reads include lines and does not
        // open what they name.
        write("src/frog/Frog.cpp", "#include \"play/Stage.h\"\n");
        // Registration in src/game is a meeting point, so it may include several folders without
        // breaking the rule for shared helpers.
        write("src/game/Registration.cpp", "#include \"frog/Frog.h\"\n#include \"play/Stage.h\"\n");
    }

    fs::path root() const { return dir.path(); }
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((root() / name).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the checker reads it.
        std::ofstream(root() / name) << text;
    }
    // Runs a fresh check on each call and so sees the files as they are at that moment.
    std::vector<std::string> problems() const { return archtest::includeProblems({root()}); }

    mwtest::TempDir dir;
};

// Shows that the basic tree reports nothing, so what a planted case reports comes from its planted
// files.
TEST_F(PlantedInclude, TheCleanTreePasses) { EXPECT_TRUE(problems().empty()) << joined(problems()); }

TEST_F(PlantedInclude, EachBrokenRuleIsNamedAtItsFileAndLine) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> planted; // file, text
        // A part of the expected output, not the whole: a loop is reported once for each of its
        // edges, and long messages are cut short here.
        const char* says;
    };
    const Case cases[] = {
        {{{"src/platform/core/Clock.cpp", "#include <string>\n\n#include \"platform/render/Renderer.h\"\n"}},
         "src/platform/core/Clock.cpp:3: core includes render (\"platform/render/Renderer.h\"), which does not come "
         "before core in the module order: core → "},
        {{{"src/platform/tween/Fade.cpp", "#include \"platform/storage/PrefStore.h\"\n"}},
         "src/platform/tween/Fade.cpp:1: tween includes storage (\"platform/storage/PrefStore.h\"), which does not "
         "come before tween"},
        {{{"src/platform/ui/Chime.cpp", "#include \"platform/storage/PrefStore.h\"\n"}},
         "src/platform/ui/Chime.cpp:1: ui includes storage (\"platform/storage/PrefStore.h\"), which CMakeLists.txt "
         "does not link ui to"},
        {{{"src/platform/render/Hud.cpp", "#include \"play/Stage.h\"\n"}},
         "src/platform/render/Hud.cpp:1: the engine includes game code (\"play/Stage.h\")"},
        {{{"src/platform/gizmo/Gizmo.cpp", "#include \"platform/core/World.h\"\n"}},
         "src/platform/gizmo/Gizmo.cpp:1: the module gizmo is not in the module order of docs/architecture.md"},
        {{{"src/world/Log.cpp", "#include <btBulletDynamicsCommon.h>\n"}},
         "src/world/Log.cpp:1: game code includes <btBulletDynamicsCommon.h>, which only the engine may use"},
        {{{"src/world/Log.cpp", "#include \"platform/content/Loader.h\"\n"}},
         "src/world/Log.cpp:1: game code includes \"platform/content/Loader.h\", an engine header that includes "
         "<nlohmann/json.hpp>"},
        {{{"src/game/Steps.cpp", "#include \"play/Stage.h\"\n"}},
         "src/game/Steps.cpp:1: a shared game helper includes \"play/Stage.h\""},
        {{{"src/play/Camera.cpp", "#include \"platform/core/World.h\"\n#include \"frog/Frog.h\"\n"}},
         "src/play/Camera.cpp:2: play includes frog, and frog leads back to play, frog includes play "
         "(src/frog/Frog.cpp:1); move what both use into src/game"},
        {{{"src/play/Camera.cpp", "#include \"world/Log.h\"\n"}, {"src/world/Log.cpp", "#include \"frog/Frog.h\"\n"}},
         "src/world/Log.cpp:1: world includes frog, and frog leads back to world, frog includes play "
         "(src/frog/Frog.cpp:1), play includes world (src/play/Camera.cpp:1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        for (const auto& [file, text] : c.planted) write(file, text);
        const std::string found = joined(problems());
        EXPECT_NE(found.find(c.says), std::string::npos) << found;
        // Takes the planted files away so that the next case starts from the basic tree; several
        // cases reuse the same path. EXPECT_NE does not stop the test, so this runs after a failed
        // case too.
        for (const auto& [file, text] : c.planted) fs::remove(root() / file);
    }
}

} // namespace
