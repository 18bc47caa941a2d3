#include "platform/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace mw {

namespace {
bool parseNumber(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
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
        if (why.empty() && (words >> extra)) why = "unexpected '" + extra + "' after the action";
        if (!why.empty()) {
            script.error = fileName + ":" + std::to_string(number) + ": " + why;
            script.actions.clear();
            return script;
        }
        script.actions.push_back(std::move(a));
    }
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const InputAction& x, const InputAction& y) { return x.at < y.at; });
    return script;
}

InputScript loadInputScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        InputScript script;
        script.error = path + ": cannot read the input file";
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseInputScript(text.str(), path);
}

} // namespace mw
