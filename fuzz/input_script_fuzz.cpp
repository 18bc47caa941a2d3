// libFuzzer entry: the --input script parser on arbitrary text. What it accepts must be
// actions a run can deliver; what it refuses must be one printable line. Run with `make fuzz`.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/input/InputScript.h"

namespace {
[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "input script fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const mw::InputScript script = mw::parseInputScript(text, "fuzz.txt");
    if (!script.error.empty()) {
        if (!script.actions.empty()) fail("a refused script kept actions", script.error);
        for (const char c : script.error)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) fail("an error line holds a control byte", script.error);
        return 0;
    }
    double last = 0;
    for (const mw::InputAction& a : script.actions) {
        if (!std::isfinite(a.at) || a.at < 0) fail("an accepted time is not a time", std::to_string(a.at));
        if (a.at < last) fail("actions are out of time order", std::to_string(a.at));
        last = a.at;
        if (a.action == "slider" && !(a.value >= 0 && a.value <= 1)) fail("a slider value outside 0 to 1", a.name);
        if ((a.action == "click" || a.action == "select" || a.action == "slider") && a.name.empty())
            fail("an action that names an object names none", a.action);
    }
    return 0;
}
