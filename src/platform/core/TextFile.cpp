#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mw {

namespace {

// Reads at most one byte past the limit, so a file that is too large (or grows while it is
// read) is refused without being read whole.
bool readCapped(int fd, const TextFileRules& rules, std::string& text, std::string& error) {
    char buffer[65536];
    while (text.size() <= rules.maxBytes) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "cannot read " + rules.what + ": " + std::strerror(errno);
            return false;
        }
        if (got == 0) return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    error = rules.what + " is larger than " + std::to_string(rules.maxBytes >> 20) + " MiB; " + rules.tooLargeHint;
    return false;
}

// Only a regular file is read: a folder would read as nothing, a device such as /dev/zero
// never ends and a FIFO blocks until someone writes to it.
std::string whyNotAFile(const struct stat& info, const TextFileRules& rules) {
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return rules.what + " is a folder";
    return rules.what + " is not a regular file (a device, a FIFO or a socket); give a file, or - for standard input";
}

} // namespace

bool readTextFile(const std::string& path, const TextFileRules& rules, std::string& text, std::string& error) {
    if (path == "-") return readCapped(STDIN_FILENO, rules, text, error);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = "cannot read " + rules.what + ": " + std::strerror(errno);
        return false;
    }
    if (error = whyNotAFile(info, rules); !error.empty()) return false;
    // Non-blocking, in case the name was swapped for a FIFO since it was looked at.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot read " + rules.what + ": " + std::strerror(errno);
        return false;
    }
    bool ok = fstat(fd, &info) == 0;
    if (!ok)
        error = "cannot read " + rules.what + ": " + std::strerror(errno);
    else if (error = whyNotAFile(info, rules); !error.empty())
        ok = false;
    else
        ok = readCapped(fd, rules, text, error);
    close(fd);
    return ok;
}

} // namespace mw
