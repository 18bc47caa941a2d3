#pragma once
// A synthesised sound, ready for a backend: 16-bit mono PCM.
#include <cstdint>
#include <string>
#include <vector>

namespace mw {

struct Clip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    bool loop = false; // made to repeat without a seam

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

} // namespace mw
