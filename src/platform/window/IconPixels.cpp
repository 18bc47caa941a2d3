/*
 * Draws the icon by mapping each output pixel back to one character of the pattern and appending
 * that character's colour as four bytes.
 */
#include "platform/window/IconPixels.h"

#include <array>
#include <cstddef>

namespace mw {

namespace {

// One character per pixel: '.' clear, 'g' body, 'd' shade, 'l' belly, 'w' eye white,
// 'k' pupil, 'm' mouth.
constexpr std::array<const char*, kIconPatternSide> kPattern{{
    "................",
    "...wwww..wwww...",
    "..wwkkww.wwkkw..",
    "..wwkkwgwwwkkw..",
    "..gwwwwggwwwwg..",
    ".gggggggggggggg.",
    ".gggggggggggggg.",
    "ggmmggggggggmmgg",
    "ggdmmmmmmmmmmdgg",
    "gggddddddddddggg",
    ".gglllllllllllg.",
    ".ggllllllllllgg.",
    "..gglllllllllg..",
    "..dgg......ggd..",
    ".ddd........ddd.",
    "................",
}};

using Rgba = std::array<std::uint8_t, 4>;

Rgba colourOf(char c) {
    switch (c) {
    case 'g': return {0x4a, 0xb4, 0x3c, 0xff};
    case 'd': return {0x2b, 0x7a, 0x1f, 0xff};
    case 'l': return {0xb4, 0xe0, 0x8c, 0xff};
    case 'w': return {0xf4, 0xf4, 0xf4, 0xff};
    case 'k': return {0x20, 0x20, 0x20, 0xff};
    case 'm': return {0x1c, 0x50, 0x14, 0xff};
    // The dots land here and become fully transparent, as would a character without a case.
    default: return {0, 0, 0, 0};
    }
}

} // namespace

std::vector<std::uint8_t> iconPixels(int scale) {
    const int side = kIconPatternSide * scale;
    std::vector<std::uint8_t> pixels;
    // Widening the first factor makes the whole product std::size_t; scale 2 reserves 32 * 32 * 4
    // = 4096 bytes.
    pixels.reserve(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Integer division repeats each character over a block: at scale 2, x = 6 and 7 both
            // read column 3.
            const Rgba rgba = colourOf(kPattern[static_cast<std::size_t>(y / scale)][x / scale]);
            pixels.insert(pixels.end(), rgba.begin(), rgba.end());
        }
    return pixels;
}

} // namespace mw
