/*
 * Turns script text into a time-sorted list of actions, or into an error and no actions at all.
 * loadInputScript reads the text under a size limit and hands it to parseInputScript, which splits
 * it into lines and words and lets checkAction judge each action's arguments. Parsing stops at the
 * first bad line. An empty list can mean an empty script or a failure, and error tells them apart.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/Printable.h"
#include "platform/core/TextFile.h"

namespace mw {

namespace {
// Decimal only, as on the command line: "010" is ten, "0x10" and "inf" are no times.
bool parseNumber(const std::string& text, double& out) {
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, out, std::chars_format::general);
    // from_chars stops at the first character it cannot use and still succeeds, so end must equal
    // last: "1.5s" would otherwise read as 1.5.
    return !text.empty() && ec == std::errc() && end == last && std::isfinite(out);
}

std::string checkAction(std::istringstream& words, InputAction& a) {
    static const char* plain[] = {"forward", "back", "left", "right", "pause"};
    for (const char* p : plain)
        if (a.action == p) return {};
    if (a.action == "click" || a.action == "select") {
        if (!(words >> a.name)) return "'" + a.action + "' needs the NAME of an object";
        return {};
    }
    if (a.action == "slider") {
        std::string value;
        double v = 0;
        if (!(words >> a.name >> value) || !parseNumber(value, v)) return "'slider' needs NAME and a VALUE";
        // NaN would slip past both comparisons, but parseNumber has already refused it.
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
        // Counted before blank lines and comments are skipped, so errors give the line's true
        // place in the file.
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        InputAction a;
        a.line = number;
        std::string why;
        if (!parseNumber(first, a.at) || a.at < 0)
            why = "expected a time in seconds, got '" + first + "'";
        else if (!(words >> a.action))
            why = "expected an action after the time";
        else
            why = checkAction(words, a);
        std::string extra;
        // checkAction read its arguments from the same stream, so a word still left is surplus: "2
        // pause now" fails on "now".
        if (why.empty() && (words >> extra)) why = "unexpected '" + extra + "' after the action";
        if (!why.empty()) {
            script.error = printable(fileName + ":" + std::to_string(number) + ": " + why);
            script.actions.clear();
            return script;
        }
        script.actions.push_back(std::move(a));
    }
    // Lines may be written out of time order: 3, 1, 1 becomes 1, 1, 3.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const InputAction& x, const InputAction& y) { return x.at < y.at; });
    return script;
}

InputScript loadInputScript(const std::string& path) {
    std::string text, error;
    const TextFileRules rules{"the input file", kMaxInputScriptBytes, "an input script is a short text file"};
    if (!readTextFile(path, rules, text, error)) {
        InputScript script;
        script.error = printable(path + ": " + error);
        return script;
    }
    return parseInputScript(text, path == "-" ? "standard input" : path);
}

} // namespace mw
