// Pointer positions from the window's coordinates to the interface's pixels: y flipped to
// the bottom left, and scaled on a high-DPI screen.
#include <gtest/gtest.h>

#include "platform/window/PixelMapping.h"

namespace {

TEST(PixelMapping, WindowPointsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        const char* what;
        mw::PixelMapping mapping;
        mw::Vec2 window, expected;
    };
    // The first two numbers are the window's size and the last two the drawable's, so the second
    // mapping has two pixels for each window point in both directions.
    const mw::PixelMapping plain{1280, 720, 1280, 720};
    const mw::PixelMapping doubled{1280, 720, 2560, 1440};
    // A pointer position is moved to the middle of its point, scaled, then flipped. In the doubled
    // case (640, 360) gives x = 640.5 * 2 = 1281 and y = 1440 - 360.5 * 2 = 719.
    const Case cases[] = {
        {"top-left pixel", plain, {0, 0}, {0.5f, 719.5f}},
        {"bottom-right pixel", plain, {1279, 719}, {1279.5f, 0.5f}},
        {"middle", plain, {640, 360}, {640.5f, 359.5f}},
        {"high-DPI top left", doubled, {0, 0}, {1, 1439}},
        {"high-DPI middle", doubled, {640, 360}, {1281, 719}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const mw::Vec2 got = c.mapping.fromWindow(c.window.x, c.window.y);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

TEST(PixelMapping, TouchesSpanTheDrawableFromTheBottomLeft) {
    const mw::PixelMapping doubled{1280, 720, 2560, 1440};
    // Touch positions are fractions of the window and get no half-point shift, so 0 and 1 land
    // exactly on the drawable's edges. For (0.25, 0.5), x is 0.25 * 2560 = 640 and y is 1440 - 0.5
    // * 1440 = 720.
    EXPECT_EQ(doubled.fromNormalised(0, 0), mw::Vec2(0, 1440));
    EXPECT_EQ(doubled.fromNormalised(1, 1), mw::Vec2(2560, 0));
    EXPECT_EQ(doubled.fromNormalised(0.25f, 0.5f), mw::Vec2(640, 720));
}

} // namespace
