/*
 * Turns a timed input script into a list of actions sorted by time, or into one error message.
 * loadInputScript fetches the text through readScriptFile and hands it to parseInputScript, which
 * has checkAction validate the arguments of each line. Failures come back as strings and leave the
 * action list empty, so look at the error before taking an empty list for an empty script.
 */
#include "platform/app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/core/Printable.h"

namespace mw {

namespace {
// Decimal only, as on the command line: "010" is ten, "0x10" and "inf" are no times.
bool parseNumber(const std::string& text, double& out) {
    const char* last = text.data() + text.size();
    // from_chars stops at the first character it can't use: "1.5s" gives 1.5 with end at the "s",
    // and "0x10" gives 0 with end at the "x". Comparing end with last refuses both, and isfinite
    // refuses the "inf" and "nan" that from_chars accepts.
    const auto [end, ec] = std::from_chars(text.data(), last, out, std::chars_format::general);
    return !text.empty() && ec == std::errc() && end == last && std::isfinite(out);
}

// Reads at most one byte past the limit, so a file that is too large (or grows while it is
// read) is refused without being read whole.
bool readCapped(int fd, std::string& text, std::string& error) {
    char buffer[65536];
    // A text of exactly the limit stays in the loop for one more read, which returns 0 at the end
    // of input and succeeds. Leaving the loop therefore means the limit was passed.
    while (text.size() <= kMaxInputScriptBytes) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::string("cannot read the input file: ") + std::strerror(errno);
            return false;
        }
        if (got == 0) return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    error = "the input file is larger than " + std::to_string(kMaxInputScriptBytes >> 20) +
            " MiB; an input script is a short text file";
    return false;
}

// Only a regular file is read: a folder would read as nothing, a device such as /dev/zero
// never ends and a FIFO blocks until someone writes to it.
std::string whyNotAFile(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "the input file is a folder";
    return "the input file is not a regular file (a device, a FIFO or a socket); give a file, or - for standard input";
}

bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    // Standard input skips the file type checks, so a script can be piped in, and its descriptor
    // is left open.
    if (path == "-") return readCapped(STDIN_FILENO, text, error);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = std::string("cannot read the input file: ") + std::strerror(errno);
        return false;
    }
    if (error = whyNotAFile(info); !error.empty()) return false;
    // Non-blocking, in case the name was swapped for a FIFO since it was looked at.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::string("cannot read the input file: ") + std::strerror(errno);
        return false;
    }
    // The path may name something else by now, so the type is checked again on the open
    // descriptor, the one that is read.
    bool ok = fstat(fd, &info) == 0;
    if (!ok)
        error = std::string("cannot read the input file: ") + std::strerror(errno);
    else if (error = whyNotAFile(info); !error.empty())
        ok = false;
    else
        ok = readCapped(fd, text, error);
    close(fd);
    return ok;
}

// Expects a.action to be set and the stream to stand just after it. Returns "" when the arguments
// fit, and leaves surplus words in the stream for the caller to refuse.
std::string checkAction(std::istringstream& words, InputAction& a) {
    static const char* plain[] = {"forward", "back", "left", "right", "pause"};
    for (const char* p : plain)
        if (a.action == p) return {};
    if (a.action == "click" || a.action == "select") {
        // A name is a single word: "click Big Door" takes "Big" here, and parseInputScript then
        // refuses "Door".
        if (!(words >> a.name)) return "'" + a.action + "' needs the NAME of an object";
        return {};
    }
    if (a.action == "slider") {
        std::string value;
        double v = 0;
        if (!(words >> a.name >> value) || !parseNumber(value, v)) return "'slider' needs NAME and a VALUE";
        // Both ends are allowed, and the test is made on the double before it is narrowed to
        // float.
        if (v < 0 || v > 1) return "slider value " + value + " is outside 0 to 1";
        a.value = static_cast<float>(v);
        return {};
    }
    return "unknown action '" + a.action + "' (forward, back, left, right, pause, click, select, slider)";
}
} // namespace

InputScript parseInputScript(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        // Skipped lines have already been counted, so error messages keep the file's own line
        // numbers. An indented '#' also starts a comment, but one after a complete action is
        // refused as an extra word.
        if (!(words >> first) || first[0] == '#') continue;
        InputAction a;
        a.line = number;
        std::string why;
        // The first failing step sets why and the later ones are not tried. "2.5 slider Volume
        // 0.4" passes them all with at 2.5, action "slider", name "Volume" and value 0.4.
        if (!parseNumber(first, a.at) || a.at < 0)
            why = "expected a time in seconds, got '" + first + "'";
        else if (!(words >> a.action))
            why = "expected an action after the time";
        else
            why = checkAction(words, a);
        std::string extra;
        if (why.empty() && (words >> extra)) why = "unexpected '" + extra + "' after the action";
        if (!why.empty()) {
            script.error = printable(fileName + ":" + std::to_string(number) + ": " + why);
            // One bad line drops the good ones before it too, so a script is taken whole or not at
            // all.
            script.actions.clear();
            return script;
        }
        script.actions.push_back(std::move(a));
    }
    // Lines may be written in any order of time: times 2, 1, 2 become 1, 2, 2, with the two equal
    // ones still in file order.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const InputAction& x, const InputAction& y) { return x.at < y.at; });
    return script;
}

InputScript loadInputScript(const std::string& path) {
    std::string text, error;
    if (!readScriptFile(path, text, error)) {
        InputScript script;
        script.error = printable(path + ": " + error);
        return script;
    }
    return parseInputScript(text, path == "-" ? "standard input" : path);
}

} // namespace mw
