// libFuzzer entry: the scene loader's parse and check on arbitrary text, and the build of
// whatever passes. Run with `make fuzz`.
#include <cstddef>
#include <cstdint>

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
