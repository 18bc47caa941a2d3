// The test stage in the real executable: the headless runner's dumps show the stage-start
// timeline and every play-state variable, and its pause key presses the pause button. Also
// what the scene loader holds the stage manager's scene to.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "PlayKit.h"
#include "game/Registration.h"
#include "platform/content/MemoryContent.h"
#include "platform/core/GameState.h"
#include "support/ContentCopy.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
// Reads one JSON document per line. Parsing throws on anything else, so stray text on the output
// fails the test.
std::vector<nlohmann::json> dumps(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The dash after --dump-state sends the dumps to standard output, where dumps() reads them. Stored
// data goes to the test's own directory, so runs do not see each other's.
mwtest::RunResult runStage(const mwtest::TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--content", playtest::fixtureDir(), "--scene", "PlayStage",
                                     "--data-dir", dir.path(), "--dump-state", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return mwtest::runGame(args);
}
} // namespace

TEST(Runner, DumpsShowTheStageStartTimeline) {
    mwtest::TempDir dir;
    // The two --dump-at times give the first two lines, and the end of the run at 10 s gives the
    // third.
    const auto result = runStage(dir, {"--seconds", "10", "--dump-at", "6.5", "--dump-at", "7"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = dumps(result.out);
    ASSERT_EQ(lines.size(), 3u);

    const auto& early = lines[0]["play"];
    EXPECT_EQ(lines[0]["scene"], "PlayStage");
    // Counts the play-state variables in the dump, so adding or removing one means changing this
    // number.
    EXPECT_EQ(early.size(), 17u);
    EXPECT_EQ(early["gameIsActv"], false);
    // At 6.5 s play is not active yet, so the clock still shows its full value.
    EXPECT_EQ(early["curTme"], 120.0);
    EXPECT_EQ(early["curScreAdd"], 1.0);
    EXPECT_TRUE(lines[0]["player"].is_null());
    for (const char* flag : {"fndNewFrg", "restStrs", "postScore"}) EXPECT_EQ(lines[0]["flags"][flag], false) << flag;

    const auto& playing = lines[1]["play"];
    EXPECT_EQ(playing["gameIsActv"], true);
    EXPECT_LT(playing["curTme"].get<double>(), 120.0);
    // Play has only just begun at 7 s, so less than half a second may be gone.
    EXPECT_GT(playing["curTme"].get<double>(), 119.5);
    EXPECT_FALSE(lines[1]["player"].is_null());
    EXPECT_EQ(lines[1]["tags"]["Player"], 1);

    EXPECT_LT(lines[2]["play"]["curTme"].get<double>(), playing["curTme"].get<double>());
}

TEST(Runner, ThePauseKeyPressesThePauseButton) {
    mwtest::TempDir dir;
    dir.write("input.txt", "6.9 pause\n7.2 pause\n7.4 pause\n");
    // A pause asked for at 7.2 s stops time at about 7.71 s, so the dump at 7.6 s falls while time
    // still runs and the one at 8.5 s after it stopped.
    const auto result = runStage(dir, {"--seconds", "9", "--input", dir.file("input.txt"), "--dump-at", "7.6",
                                       "--dump-at", "8.5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = dumps(result.out);
    ASSERT_EQ(lines.size(), 3u);
    // The press at 6.9 s came too early, the one at 7.4 s while pausing: one pause, from 7.2 s.
    EXPECT_EQ(lines[0]["time"]["timeScale"], 1.0);
    EXPECT_EQ(lines[1]["time"]["timeScale"], 0.0);
    // Game time stands at 7.2 + 0.51 s although the dump was taken at 8.5 s: the dump times go on
    // during a pause.
    EXPECT_NEAR(lines[1]["time"]["game"].get<double>(), 7.71, 0.02);
    EXPECT_EQ(lines[1]["play"]["curTme"], lines[2]["play"]["curTme"]);
}

// The pause action presses the button that shows the pause symbol, as a click would: what the
// button is wired to and whether it listens decide, not the stage manager.
struct PausePress {
    const char* name;
    // The first occurrence of `from` in the scene file is replaced by `to`. Equal texts leave the
    // scene as it is.
    const char* from;
    const char* to;
    bool pauses;
    // Whether the press finds no button to take it, which the game reports in its log.
    bool logsNoButton;
};

class PauseAction : public ::testing::TestWithParam<PausePress> {};

TEST_P(PauseAction, PressesThePauseButtonAsAClickWould) {
    const PausePress& c = GetParam();
    mwtest::TempDir dir;
    const std::string content = dir.file("content");
    // The scene is edited in a copy, so the shared fixtures stay as they are for the other tests.
    mwtest::copyContent(playtest::fixtureDir(), content);
    const std::string scene = content + "/scenes/PlayStage.json";
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(c.from);
    // Without this check, a fixture that no longer holds the text would run unchanged and test
    // something else.
    ASSERT_NE(at, std::string::npos) << c.from;
    dir.write("content/scenes/PlayStage.json", text.replace(at, std::string(c.from).size(), c.to));
    // The second press comes while a pause is still on its way and must not undo it. Where no
    // button is found, it shows that the log message is not repeated.
    dir.write("input.txt", "7.2 pause\n7.4 pause\n");
    const auto result = mwtest::runGame({"--headless", "--content", content, "--scene", "PlayStage", "--data-dir",
                                         dir.path(), "--dump-state", "-", "--seconds", "8", "--input",
                                         dir.file("input.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = dumps(result.out);
    ASSERT_EQ(lines.size(), 1u);
    // The run ends at 8 s, after the 7.71 s at which a pause taken at 7.2 s has stopped time.
    EXPECT_EQ(lines[0]["time"]["timeScale"], c.pauses ? 0.0 : 1.0);
    int noButton = 0;
    // Counted and not merely searched for, because a message logged for both presses would be
    // wrong too.
    for (const auto& line : lines[0]["log"])
        if (line.get<std::string>().find("nothing took 'pause'") != std::string::npos) ++noButton;
    EXPECT_EQ(noButton, c.logsNoButton ? 1 : 0) << "said once, however often it is pressed";
}

// The first case replaces a text with itself and shows that the unchanged scene pauses. The next
// two keep the button but rewire or disable it: the press does nothing, yet a button was found, so
// nothing is logged. In the last, the pause symbol is the light, which has no button to press.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PauseAction,
    ::testing::Values(
        PausePress{"WiredToPause", R"("Ply_Img")", R"("Ply_Img")", true, false},
        PausePress{"WiredToSomethingElse", R"("components": {"Button": {"onClick": [{"target": "Stage Manager", "op": "Psed_Mob"}]}},)",
                   R"("components": {"Button": {"onClick": [{"target": "Stage Manager", "op": "UpdateScre"}]}},)", false, false},
        PausePress{"NotInteractable", R"("components": {"Button": {"onClick": [{"target": "Stage Manager", "op": "Psed_Mob"}]}},)",
                   R"("components": {"Button": {"interactable": false, "onClick": [{"target": "Stage Manager", "op": "Psed_Mob"}]}},)",
                   false, false},
        PausePress{"NoButtonUnderThePauseSymbol", R"("Pse_Img": {"ref": "BottomBar/PauseButton/PauseIcon"})",
                   R"("Pse_Img": {"ref": "Sun"})", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Registration, RegisteringTwiceListsEveryStaticOnce) {
    // StageRun's constructor registers the types each time, so a process that runs several tests
    // repeats this call. A repeat must not list a variable again.
    game::registerTypes();
    game::registerTypes();
    std::map<std::string, int> seen;
    for (const auto& entry : mw::GameState::instance().entries()) ++seen[entry.name];
    // A name that was not listed reads as 0 here, so a missing entry fails just as a doubled one
    // does.
    for (const char* name : {"hsDied", "curTme", "highJmpFrg", "fndNewFrg", "postScore"}) EXPECT_EQ(seen[name], 1) << name;
}

TEST(SceneCheck, AStageThatLeavesARequiredFieldEmptyIsRefused) {
    game::registerTypes();
    // A stage manager with no fields set, in a scene held in memory, so the error depends on the
    // manager's own rules and not on the fixtures.
    mw::MemoryContent content({{"Bare", R"({"objects": [{"name": "M", "components": {"GameplayMang": {}}}]})"}}, {});
    mw::World world;
    world.addContentSource(content);
    std::string error;
    EXPECT_FALSE(world.loadSceneNow("Bare", &error));
    // Two fields are looked for because the error has to name the empty ones together and not stop
    // at the first.
    EXPECT_NE(error.find(R"(field "prf_Frg")"), std::string::npos) << error;
    EXPECT_NE(error.find(R"(field "adObj")"), std::string::npos) << error;
    EXPECT_EQ(error.find(R"(field "direcLgt")"), std::string::npos) << error; // the light may be left out
    EXPECT_EQ(error.find(R"(field "curBns")"), std::string::npos) << error;   // the scene leaves it at 0
}
