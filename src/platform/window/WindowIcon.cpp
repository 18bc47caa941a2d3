#include "platform/window/WindowIcon.h"

#include <array>
#include <cstdint>

namespace mw {

namespace {

// One character per pixel, drawn at twice the size: '.' clear, 'g' body, 'd' shade,
// 'l' belly, 'w' eye white, 'k' pupil, 'm' mouth.
constexpr int kSide = 16;
constexpr std::array<const char*, kSide> kPattern{{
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
    default: return {0, 0, 0, 0};
    }
}

} // namespace

SDL_Surface* makeWindowIcon() {
    constexpr int kScale = 2, kSize = kSide * kScale;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return nullptr;
    SDL_LockSurface(icon);
    for (int y = 0; y < kSize; ++y) {
        std::uint8_t* row = static_cast<std::uint8_t*>(icon->pixels) + y * icon->pitch;
        for (int x = 0; x < kSize; ++x) {
            // RGBA32 is R, G, B, A in memory whatever the machine's byte order.
            const Rgba rgba = colourOf(kPattern[static_cast<std::size_t>(y / kScale)][x / kScale]);
            SDL_memcpy(row + 4 * x, rgba.data(), rgba.size());
        }
    }
    SDL_UnlockSurface(icon);
    return icon;
}

} // namespace mw
