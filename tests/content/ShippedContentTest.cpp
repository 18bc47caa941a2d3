// Every shipped scene and template loads: checked through the real executable, as a
// content author would run it, and on a broken copy, as they would see a mistake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

using mwtest::runGame;
using mwtest::TempDir;

namespace {

const std::string kShipped = std::string(MW_SOURCE_DIR) + "/content";

TEST(ShippedContent, EverySceneAndTemplateChecksClean) {
    const auto r = runGame({"--check-content", kShipped});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("no errors"), std::string::npos) << r.out;
}

// The scene's name is its file name without the extension, so scenes/Example.json runs as --scene
// Example. Each scene gets a new data folder, so nothing one run stores can change the next, and a
// failing scene does not stop the loop.
TEST(ShippedContent, EveryShippedSceneRunsHeadless) {
    for (const auto& entry : std::filesystem::directory_iterator(kShipped + "/scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        TempDir data;
        const auto r = runGame({"--headless", "--scene", scene, "--seconds", "2", "--data-dir", data.path()});
        EXPECT_EQ(r.exitCode, 0) << scene << ": " << r.err;
    }
}

TEST(ShippedContent, ABrokenSoundRecipeFailsTheCheckToo) {
    TempDir copy;
    // The recursive option is needed: without it only the files directly in the content folder are
    // copied, and scenes, templates and sounds would be absent.
    std::filesystem::copy(kShipped, copy.path(), std::filesystem::copy_options::recursive);
    // Opening the stream empties the copied recipe before writing. The temporary stream is
    // destroyed at the end of the statement, which flushes and closes the file before the game
    // reads it.
    std::ofstream(copy.path() + "/sounds/hop.json") << "{ \"voices\": 3 }";
    const auto r = runGame({"--check-content", copy.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("hop.json"), std::string::npos) << r.out;
}

TEST(ShippedContent, ABrokenCopyFailsNamingTheFile) {
    TempDir copy;
    std::filesystem::copy(kShipped, copy.path(), std::filesystem::copy_options::recursive);
    {
        // The inner block closes the stream before the check starts. The added scene is
        // well-formed JSON, so the failure has to come from the unknown component type and not
        // from the parser.
        std::ofstream broken(copy.path() + "/scenes/Broken.json");
        broken << "{ \"objects\": [ { \"name\": \"Lamp\", \"components\": { \"NoSuchComponent\": {} } } ] }";
    }
    const auto r = runGame({"--check-content", copy.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Broken.json"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("NoSuchComponent"), std::string::npos) << r.out;
}

} // namespace
