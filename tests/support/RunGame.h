#pragma once
// Runs the real marshwick executable and collects what it printed, for tests of the command
// line and the headless runner. (TempDir, for the folders such runs use, is support/TempDir.h.)
#include <string>
#include <vector>

namespace mwtest {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` (a path) with `args` and waits for it.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args);
// The same for the game's own executable.
RunResult runGame(const std::vector<std::string>& args);

} // namespace mwtest
