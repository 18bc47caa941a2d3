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
    void setSeed(std::uint64_t seed) {
        seed_ = seed;
        engine_.seed(seed);
    }
    // The seed last set: something that plays the run (the player bot) can vary its own
    // choices by it without drawing from, and so changing, the run's own numbers.
    std::uint64_t seed() const { return seed_; }

    // An empty range (max <= min) gives min, so content with equal bounds still works.
    int range(int min, int max);
    float range(float min, float max);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::uint64_t seed_ = kDefaultSeed;
    std::mt19937_64 engine_;
};

} // namespace mw
