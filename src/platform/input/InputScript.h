#pragma once
// Timed input for headless runs: one "T ACTION [ARGS]" per line, T in seconds since launch.
// Actions: forward, back, left, right, pause, click NAME, select NAME, slider NAME VALUE.
// Blank lines and lines starting with '#' are skipped.
#include <cstddef>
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

// An input script is a short text: a larger file is refused.
inline constexpr std::size_t kMaxInputScriptBytes = std::size_t{4} << 20;

InputScript parseInputScript(const std::string& text, const std::string& fileName);
// `path` must name a regular file, or be "-" for standard input. Errors (and the names and
// lines they quote) are one printable line.
InputScript loadInputScript(const std::string& path);

} // namespace mw
