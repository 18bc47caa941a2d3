#pragma once
// Timed input for headless runs: one "T ACTION [ARGS]" per line, T in seconds since launch.
// Actions: forward, back, left, right, pause, click NAME, select NAME, slider NAME VALUE.
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

namespace mw {

struct InputAction {
    double at = 0;
    std::string action;
    std::string name;   // click, select, slider
    float value = 0;    // slider
    int line = 0;
};

struct InputScript {
    std::vector<InputAction> actions; // in time order; equal times keep file order
    std::string error;                // "FILE:LINE: what" for the first bad line
};

InputScript parseInputScript(const std::string& text, const std::string& fileName);
InputScript loadInputScript(const std::string& path);

} // namespace mw
