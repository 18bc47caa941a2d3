// libFuzzer entry: the scene loader's parse and check on arbitrary text, and the build of
// whatever passes. Run with `make fuzz`.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "SceneFuzzCase.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mw::deviceLog().setEcho(false); // refused spawns log a line; thousands a second drown the fuzzer's output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mw::deviceLog().clear();
    mwfuzz::runSceneFuzzCase(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

// The usual mutations change an input a few bytes at a time and stay near the size of the
// seeds, so they never reach what only a large or deeply nested file shows (a deep list
// followed by another key crashed the loader at 100 KB). Now and then this one nests a part
// of the input thousands of levels deep, or repeats a part of it thousands of times.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 8 != 0) return LLVMFuzzerMutate(data, size, maxSize);
    struct Wrap {
        std::string_view open, close;
    };
    static const Wrap kWraps[] = {{"[", "]"}, {"{\"a\": ", "}"}, {"[[", "]]"}, {"{\"children\": [", "]}"},
                                  {"{\"k\": [", "], \"z\": 1}"}};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Mostly a whole value: from just after a ':' to the ',' or '}' that ends it, so that the
    // result still parses and reaches the loader past the JSON reader.
    std::size_t at = random() % size;
    std::size_t end = at + random() % (size - at + 1);
    if (random() % 4 != 0) {
        if (const auto colon = input.find(':', at); colon != std::string_view::npos) {
            at = colon + 1;
            end = std::min(input.find_first_of(",}", at), size);
        }
    }
    std::string out(input.substr(0, at));
    if (random() % 2 == 0) {
        const Wrap& wrap = kWraps[random() % std::size(kWraps)];
        const std::size_t room = (maxSize - size) / (wrap.open.size() + wrap.close.size());
        const std::size_t depth = std::min<std::size_t>(room, 1 + random() % 60000);
        for (std::size_t i = 0; i < depth; ++i) out += wrap.open;
        out += input.substr(at, end - at);
        for (std::size_t i = 0; i < depth; ++i) out += wrap.close;
    } else {
        const std::string_view part = input.substr(at, std::max<std::size_t>(end - at, 1));
        const std::size_t room = (maxSize - size) / part.size();
        const std::size_t times = std::min<std::size_t>(room, 1 + random() % 20000);
        for (std::size_t i = 0; i <= times; ++i) out += part;
    }
    out += input.substr(std::min(size, std::max<std::size_t>(end, at + 1)));
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
