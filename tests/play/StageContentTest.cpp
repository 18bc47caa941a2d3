// What a stage scene must hold for its stage manager is checked with the content, by the
// content check and at the load, and named by file, object and field: found in play, each
// would strand the player (a cleared stage that never moves on, a frog spawned for ever).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlayKit.h"
#include "game/Registration.h"
#include "platform/app/EngineComponents.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "support/ContentCopy.h"
#include "support/GameStatics.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

// A file that cannot be opened gives an empty text and no error. BrokenStage then fails to find
// its text and throws.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The play fixtures copied, with one text of one file replaced.
struct BrokenStage {
    // Held as a member, so the edited copy belongs to the stage object and stays in place while
    // the test uses it.
    mwtest::TempDir dir;
    BrokenStage(const std::string& file, const std::string& from, const std::string& to) {
        mwtest::copyContent(playtest::fixtureDir(), dir.path());
        std::string text = readFile(dir.file(file));
        const auto at = text.find(from);
        // Throws when the text is missing: an unchanged stage would load, and the failure would
        // look like a rule that is not checked. The first occurrence is the one replaced.
        if (at == std::string::npos) throw std::runtime_error(from + " not in " + file);
        dir.write(file, text.replace(at, from.size(), to));
    }
};

// One edit that breaks one rule. `where` and `problem` are searched for separately, so the wording
// between them in the error is free to change.
struct RuleCase {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* where;   // the object, component and field the error names
    const char* problem;
};

class StageContent : public ::testing::TestWithParam<RuleCase> {};

TEST_P(StageContent, IsRefusedAtTheLoadNamingFileObjectAndField) {
    const RuleCase& c = GetParam();
    BrokenStage stage(c.file, c.from, c.to);
    // Repeats the set-up of StageRun's constructor by hand, because StageRun throws when a scene
    // is refused and this test needs the error text.
    game::registerTypes();
    mw::registerEngineComponents();
    mwtest::resetGameStatics();
    mw::FileContent content(stage.dir.path());
    mw::World world;
    world.addContentSource(content);
    std::string error;
    EXPECT_FALSE(world.loadSceneNow("PlayStage", &error));
    // The scene file is named even when the broken text is in a template, as in the frog case: the
    // error belongs to the scene whose field refers to that template.
    EXPECT_NE(error.find("PlayStage.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

// The two scene names are checked by the same rule but on different fields. The frog case adds a
// tag to the template, which shows that the check follows prf_Frg into another file. The camera
// rule concerns the whole scene, so its error names the stage manager's object and no field.
INSTANTIATE_TEST_SUITE_P(
    Rules, StageContent,
    ::testing::Values(
        RuleCase{"NextStageNamesNoScene", "scenes/PlayStage.json", R"("Str_NxtStg": "PlayNextStage")",
                 R"("Str_NxtStg": "PlayNextStag")",
                 R"(object "Stage Manager", component "GameplayMang", field "Str_NxtStg")",
                 R"("PlayNextStag" names no scene)"},
        RuleCase{"ReplayNamesNoScene", "scenes/PlayStage.json", R"("STR_CurScene": "PlayStage")",
                 R"("STR_CurScene": "Stage1")",
                 R"(object "Stage Manager", component "GameplayMang", field "STR_CurScene")",
                 R"("Stage1" names no scene)"},
        RuleCase{"FrogTemplateNotTaggedPlayer", "templates/StandInFrog.json", R"("name": "Frog",)",
                 R"("name": "Frog", "tag": "Frog",)", R"(object "Stage Manager", component "GameplayMang", field "prf_Frg")",
                 R"(template "StandInFrog" is tagged "Frog"; it must be tagged "Player")"},
        RuleCase{"NoMainCamera", "scenes/PlayStage.json", R"("tag": "MainCamera")", R"("tag": "Untagged")",
                 R"(the stage manager on "Stage Manager")", R"(needs an object tagged "MainCamera")"}),
    [](const auto& info) { return std::string(info.param.name); });

// Breaks two unrelated rules at once, so a check that stopped at the first problem would fail.
TEST(StageContentCheck, ReportsEveryBrokenRuleOfAStage) {
    BrokenStage stage("scenes/PlayStage.json", R"("Str_NxtStg": "PlayNextStage")", R"("Str_NxtStg": "Nowhere")");
    const std::string scene = readFile(stage.dir.file("scenes/PlayStage.json"));
    // BrokenStage makes one replacement, so the second is done here. The 19 is the length of the
    // camera's tag text, quotes included, and must change with it. If the text were missing,
    // replace would throw on the position that find returns.
    stage.dir.write("scenes/PlayStage.json",
                    std::string(scene).replace(scene.find(R"("tag": "MainCamera")"), 19, R"("tag": "Untagged")"));
    // Runs the game's own content check instead of loading the scene, so the rules are shown to
    // hold there too. It must exit with 1 and print both problems to standard output.
    const auto check = mwtest::runGame({"--check-content", stage.dir.path()});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find(R"(field "Str_NxtStg": "Nowhere" names no scene)"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find(R"(needs an object tagged "MainCamera")"), std::string::npos) << check.out;
}

} // namespace
