#pragma once
// Which of x, y and z a tween drives. Axes it leaves out stay free for other tweens and code.
#include <cstdint>

namespace mw {

enum class Axis : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

constexpr Axis operator|(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Axis operator&(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Axis without(Axis set, Axis taken) {
    return static_cast<Axis>(static_cast<std::uint8_t>(set) & ~static_cast<std::uint8_t>(taken));
}
// Axis i as a vector index (0 = x, 1 = y, 2 = z).
constexpr bool hasAxis(Axis set, int i) { return (static_cast<std::uint8_t>(set) >> i) & 1u; }

} // namespace mw
