#include "platform/window/WindowIcon.h"

#include "platform/window/IconPixels.h"

namespace mw {

SDL_Surface* makeWindowIcon() {
    constexpr int kScale = 2, kSize = kIconPatternSide * kScale;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return nullptr;
    const std::vector<std::uint8_t> pixels = iconPixels(kScale);
    SDL_LockSurface(icon);
    // RGBA32 is R, G, B, A in memory whatever the machine's byte order.
    for (int y = 0; y < kSize; ++y)
        SDL_memcpy(static_cast<std::uint8_t*>(icon->pixels) + y * icon->pitch, pixels.data() + 4 * kSize * y, 4 * kSize);
    SDL_UnlockSurface(icon);
    return icon;
}

} // namespace mw
