#include "platform/app/Launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace mw {

namespace {

bool isExecutableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

// Looked up before forking: the child may only make calls that are safe after a fork.
std::string resolve(const std::string& program) {
    if (program.find('/') != std::string::npos) return isExecutableFile(program) ? program : std::string{};
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (isExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) return {};
        dirs.remove_prefix(colon + 1);
    }
}

// In the grandchild: reports the failing call's errno through the pipe and gives up.
[[noreturn]] void failChild(int reportFd) {
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(reportFd, &error, sizeof error);
    _exit(127);
}

} // namespace

std::string launchDetached(const std::string& program, const std::vector<std::string>& args) {
    const std::string path = resolve(program);
    if (path.empty()) return "cannot find the program '" + program + "'";

    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // The write end closes when exec succeeds; a failure writes its errno first.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return std::string("cannot make a pipe: ") + std::strerror(errno);

    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return std::string("cannot fork: ") + std::strerror(error);
    }
    if (child == 0) {
        // The middle process exits at once, so the program is adopted by init, which reaps it.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild < 0) failChild(report[1]);
        if (grandchild > 0) _exit(0);
        setsid();
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull < 0) failChild(report[1]);
        for (int fd = 0; fd <= 2; ++fd)
            if (dup2(devnull, fd) < 0) failChild(report[1]);
        // The game's own files (the save, the log) are none of the program's business.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        execve(path.c_str(), argv.data(), environ);
        failChild(report[1]);
    }

    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) return "cannot start '" + path + "': " + std::strerror(error);
    return {};
}

} // namespace mw
