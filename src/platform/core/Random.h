#pragma once
// The one seedable random source: integers in [min, max) with max excluded, floats in
// [min, max] with both ends included.
#include <cstdint>
#include <random>

namespace mw {

class Random {
public:
    // The seed of a run that names none.
    static constexpr std::uint64_t kDefaultSeed = 0x5eed;
    explicit Random(std::uint64_t seed = kDefaultSeed) { setSeed(seed); }
    void setSeed(std::uint64_t seed) { engine_.seed(seed); }

    // An empty range (max <= min) gives min, so content with equal bounds still works.
    int range(int min, int max);
    float range(float min, float max);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

} // namespace mw
