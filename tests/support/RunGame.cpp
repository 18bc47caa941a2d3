/*
 * Runs a program in a forked child with its output and error streams sent to two temporary files.
 * The parent waits for the child to end and reads the files before the scratch folder is removed.
 */
#include "support/RunGame.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace mwtest {

RunResult runProgram(const std::string& program, const std::vector<std::string>& args) {
    TempDir scratch;
    const std::string outPath = scratch.file("out"), errPath = scratch.file("err");
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        std::string binary = program;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails; _exit leaves without running the exit handlers copied
        // from the test program.
        _exit(127);
    }
    RunResult result;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code, so signal 9 is reported as 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readBytes(outPath);
    result.err = readBytes(errPath);
    return result;
}

RunResult runGame(const std::vector<std::string>& args) { return runProgram(MW_BINARY, args); }

} // namespace mwtest
