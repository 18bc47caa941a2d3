#pragma once
// Runs the real marshwick executable and collects what it printed, for tests of the command
// line and the headless runner.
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

// A fresh folder under /tmp, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

} // namespace mwtest
