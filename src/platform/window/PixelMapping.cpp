/*
 * Scales window and touch positions to drawable pixels, flipping y.
 */
#include "platform/window/PixelMapping.h"

namespace mw {

Vec2 PixelMapping::fromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    const float sy = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    // Half a point reaches the centre: 1280x720 over 2560x1440 turns (0, 0) into (1, 1439).
    return {(x + 0.5f) * sx, static_cast<float>(drawableHeight) - (y + 0.5f) * sy};
}

Vec2 PixelMapping::fromNormalised(float x, float y) const {
    return {x * static_cast<float>(drawableWidth), (1 - y) * static_cast<float>(drawableHeight)};
}

} // namespace mw
