#pragma once
// SDL reports the mouse in window coordinates from the top left; the interface lays out in
// drawable pixels from the bottom left. On a high-DPI screen the two differ by a scale (a
// 1280x720 window may have 2560x1440 pixels).
#include "platform/core/Math.h"

namespace mw {

struct PixelMapping {
    int windowWidth = 1, windowHeight = 1;
    int drawableWidth = 1, drawableHeight = 1;

    // The drawable pixel under window point (x, y): the centre of that pixel, y flipped.
    Vec2 fromWindow(float x, float y) const;
    // A touch position, 0 to 1 across and down the window.
    Vec2 fromNormalised(float x, float y) const;
};

} // namespace mw
