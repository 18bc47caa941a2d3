// The game's own content rules, as --check-content and a scene load apply them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"
#include "support/TempDir.h"

using mwtest::runGame;
using mwtest::TempDir;

namespace {

// The same scene goes through both ways in: the check reports its finding on standard output, the
// scene load on standard error, and both must exit with 1.
TEST(GameRules, ARiverObjectTagWithoutItsBehaviourIsAContentError) {
    TempDir content;
    std::filesystem::create_directories(content.file("scenes"));
    std::filesystem::create_directories(content.file("templates"));
    // Neither object has components, so they differ only in name and tag. Rock is the control: if
    // the rule fired on objects without the tag, its name would turn up in the check's output.
    content.write("scenes/River.json", R"({ "objects": [
        { "name": "Log", "tag": "RvrObj" },
        { "name": "Rock", "tag": "Rock" } ] })");
    const auto check = runGame({"--check-content", content.path()});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("River.json"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("\"Log\""), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("no RvrObj behaviour"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("\"Rock\""), std::string::npos) << "other tags are not the rule's business";

    TempDir data;
    // One frame is enough, because the refusal has to come while the scene loads, before play
    // matters.
    const auto run = runGame({"--headless", "--content", content.path(), "--scene", "River", "--frames", "1",
                              "--data-dir", data.path()});
    EXPECT_EQ(run.exitCode, 1) << "the scene is refused, not half-loaded";
    EXPECT_NE(run.err.find("no RvrObj behaviour"), std::string::npos) << run.err;
}

} // namespace
