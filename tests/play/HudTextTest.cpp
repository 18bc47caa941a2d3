// How the HUD writes its numbers: the clock's fixed decimals round from the exact value of the
// float, halfway cases to even, as printf does.
#include <gtest/gtest.h>

#include "play/HudText.h"

namespace game {
namespace {

TEST(HudText, TheClockRoundsItsDecimalsAsPrintfDoes) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {126.6f, 2, "126.60"}, {9.994f, 2, "9.99"}, {9.995f, 2, "9.99"}, // 9.995f is just below 9.995
        {0.125f, 2, "0.12"},   {0.375f, 2, "0.38"}, {2.5f, 0, "2"},      // halfway: to even
        {0.25f, 1, "0.2"},     {0.0f, 2, "0.00"},   {-0.001f, 2, "-0.00"},
        {86.60287f, 1, "86.6"}, {-0.0f, 0, "-0"},  {123.4567f, 4, "123.4567"},
        {1e30f, 2, "1000000015047466219876688855040.00"}, {0.5f, 6, "0.500000"}, // past the quick way
    };
    for (const Case& c : cases) EXPECT_EQ(hud::fixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

} // namespace
} // namespace game
