#include "platform/core/Random.h"

namespace mw {

int Random::range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely (plain modulo favours the low ones).
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const auto bits = static_cast<std::uint32_t>(engine_() >> 40);
    const double unit = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

} // namespace mw
