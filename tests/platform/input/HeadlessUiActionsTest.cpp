// The runner's interface actions reach the interface through the real executable.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

// Runs the game headless on a three-line input script and parses the JSON state dump it prints to
// standard output. Every script line names an object that does not exist, so each action must come
// back as one log line with its script line number, while the exit code stays 0.
TEST(HeadlessUiActions, AreTakenByTheInterfaceAndSayWhyTheyCouldNotBeDone) {
    mwtest::TempDir data;
    data.write("input.txt", "0.1 click Nope\n0.2 select Nope\n0.3 slider Nope 0.5\n");
    const auto r = mwtest::runGame({"--headless", "--seconds", "0.5", "--data-dir", data.path(), "--input",
                                    data.file("input.txt"), "--dump-state", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dump = nlohmann::json::parse(r.out);
    std::vector<std::string> said;
    for (const auto& line : dump["log"]) {
        const std::string text = line;
        // Searching back from position 0 can only match at the start, so this keeps lines that
        // begin with "input" and skips the rest of the log.
        if (text.rfind("input", 0) == 0) said.push_back(text);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"input line 1: click 'Nope': no active object has that name",
                                              "input line 2: select 'Nope': no active object has that name",
                                              "input line 3: slider 'Nope': no active object has that name"}));
}

} // namespace
