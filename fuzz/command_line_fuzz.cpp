// libFuzzer entry: the command line parser on arbitrary arguments (the input split at NUL
// bytes). It must never throw or print, and a refusal must be exit 2 with one printable line.
// Run with `make fuzz`.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/Options.h"

namespace {
[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "command line fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"marshwick"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);

    const mw::ParsedOptions parsed = mw::parseOptions(static_cast<int>(args.size()), argv.data());
    if (!parsed.exitCode) {
        const mw::Options& o = parsed.options;
        if (o.seconds && !(*o.seconds >= 0)) fail("a run of negative or no seconds", std::to_string(*o.seconds));
        if (o.frames && *o.frames < 0) fail("a negative frame count", std::to_string(*o.frames));
        return 0;
    }
    if (*parsed.exitCode != 0 && *parsed.exitCode != 2) fail("an exit code other than 0 or 2", parsed.message);
    if (*parsed.exitCode == 2) {
        if (parsed.message.empty() || parsed.message.back() != '\n') fail("a refusal without its line", parsed.message);
        for (std::size_t i = 0; i + 1 < parsed.message.size(); ++i) {
            const auto c = static_cast<unsigned char>(parsed.message[i]);
            if (c < 0x20 || c == 0x7f) fail("a refusal that is not one printable line", parsed.message);
        }
    }
    return 0;
}
