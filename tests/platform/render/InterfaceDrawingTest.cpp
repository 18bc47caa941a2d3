// The interface pass, offscreen: rectangles in pixels, canvas-group fades, drawing order,
// sliders, labels and their alignment, and the label cache.
#include <gtest/gtest.h>

#include "platform/render/GlRenderer.h"
#include "platform/render/SceneKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

using rendertest::Rgb;
using rendertest::SceneKit;

// Builds small interfaces in a SceneKit world, draws them offscreen and reads single pixels or
// counts ink to see what was drawn. Most layouts go through element, which takes test-screen
// pixels, so the same numbers can be used for placing an element and for probing the picture.
// Pixel rows count from the bottom, matching the bottom-left anchor. The label cache test looks at
// the renderer's count of cached labels instead of a picture.
class InterfaceDrawing : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kit.session); }

    // An element with its bottom-left corner at `corner`, in the pixels of the 240-high test
    // screen (a third of the reference height, so layouts scale by 1/3).
    mw::SceneObject& element(const std::string& name, mw::Vec2 corner, mw::Vec2 size, mw::SceneObject* parent = nullptr) {
        mw::World::BuildScope scope(kit.world);
        mw::SceneObject& object = kit.world.createObject(name, parent);
        auto& rect = object.addComponent<mw::UiRect>();
        rect.anchor = "bottomLeft";
        // A corner at (10, 10) is stored as an offset of (30, 30) and drawn at pixel (10, 10)
        // again. Parents with a rectangle start at (0, 0) in these tests, so a child's corner
        // reads as a screen pixel too.
        rect.offset = {corner.x * 3, corner.y * 3};
        rect.size = {size.x * 3, size.y * 3};
        return object;
    }

    SceneKit kit;
};

TEST_F(InterfaceDrawing, ImagesAndButtonsFillTheirRectangleInTheirColour) {
    element("Panel", {10, 10}, {100, 50}).addComponent<mw::Image>().colour = {0, 1, 0, 1};
    element("Go", {200, 100}, {60, 40}).addComponent<mw::Button>().colour = {1, 0.5f, 0, 1};
    mw::SceneObject& both = element("Tinted", {150, 20}, {40, 40});
    both.addComponent<mw::Image>().colour = {1, 1, 1, 1};
    // With an image and a button on one object, the button's blue is what must show at (170, 40),
    // not the image's white.
    both.addComponent<mw::Button>().colour = {0, 0, 1, 1};
    const rendertest::Picture p = kit.shot();
    struct Case {
        int x, y;
        Rgb expected;
    };
    // The panel spans x 10 to 110 and y 10 to 60. Two probes sit just inside opposite corners, and
    // two lie 2 pixels past its right and top edges, where the background must still be black.
    const Case cases[] = {
        {11, 11, {0, 255, 0}},  {108, 58, {0, 255, 0}}, {112, 30, {0, 0, 0}}, {60, 62, {0, 0, 0}},
        {230, 120, {255, 128, 0}}, {170, 40, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.x << ", " << c.y);
        EXPECT_TRUE(p.at(c.x, c.y).near(c.expected, 2)) << p.at(c.x, c.y);
    }
}

TEST_F(InterfaceDrawing, CanvasGroupsFadeEverythingUnderThem) {
    mw::SceneObject& outer = element("Outer", {0, 0}, {320, 240});
    outer.addComponent<mw::CanvasGroup>().setAlpha(0.5f);
    // Inner has a group but no rectangle of its own, yet its fade must still reach the element
    // below it.
    mw::SceneObject& inner = kit.world.createObject("Inner", &outer);
    inner.addComponent<mw::CanvasGroup>().setAlpha(0.5f);
    element("Half", {10, 10}, {50, 50}, &outer).addComponent<mw::Image>().colour = {1, 1, 1, 1};
    element("Quarter", {100, 10}, {50, 50}, &inner).addComponent<mw::Image>().colour = {1, 1, 1, 1};
    mw::SceneObject& hidden = element("Hidden", {200, 10}, {50, 50}, &outer);
    hidden.addComponent<mw::Image>().colour = {1, 1, 1, 1};
    // This group sits on the same object as the image, so a group must fade its own object as well
    // as its children.
    hidden.addComponent<mw::CanvasGroup>().setAlpha(0);
    const rendertest::Picture p = kit.shot();
    EXPECT_TRUE(p.at(30, 30).near({128, 128, 128}, 2)) << p.at(30, 30);
    // Nested groups multiply: 0.5 * 0.5 = 0.25, and 0.25 * 255 rounds to 64. Under the outer group
    // alone, white comes out as 128.
    EXPECT_TRUE(p.at(125, 30).near({64, 64, 64}, 2)) << p.at(125, 30);
    EXPECT_TRUE(p.at(225, 30).near({0, 0, 0}, 1)) << p.at(225, 30);
}

TEST_F(InterfaceDrawing, LaterElementsInTheHierarchyCoverEarlierOnes) {
    mw::SceneObject& panel = element("Panel", {0, 0}, {200, 200});
    panel.addComponent<mw::Image>().colour = {1, 0, 0, 1};
    element("Child", {50, 50}, {50, 50}, &panel).addComponent<mw::Image>().colour = {0, 0, 1, 1};
    // A later root comes after the whole of the panel's branch.
    element("Overlay", {60, 60}, {20, 20}).addComponent<mw::Image>().colour = {0, 1, 0, 1};
    const rendertest::Picture p = kit.shot();
    EXPECT_TRUE(p.at(20, 20).near({255, 0, 0}, 2));
    EXPECT_TRUE(p.at(55, 55).near({0, 0, 255}, 2));
    EXPECT_TRUE(p.at(70, 70).near({0, 255, 0}, 2));
}

TEST_F(InterfaceDrawing, ASliderFillsItsTrackUpToItsValue) {
    mw::SceneObject& object = element("Volume", {20, 100}, {200, 20});
    mw::Slider& slider = object.addComponent<mw::Slider>();
    auto filledAt = [&](float fraction) {
        const rendertest::Picture p = kit.shot();
        // The track runs from x = 20 to 220, and y = 110 is its middle row. A fraction of 0.25
        // probes x = 70, and 0.75 probes x = 170.
        const Rgb c = p.at(20 + static_cast<int>(200 * fraction), 110);
        return c.g > 150 && c.r < 150; // the green fill, not the dark groove or the pale handle
    };
    slider.setValue(0.5f);
    EXPECT_TRUE(filledAt(0.25f));
    EXPECT_FALSE(filledAt(0.75f));
    // At 0.9 the fill ends near x = 200, which leaves the probe at 170 well short of the end where
    // the handle sits.
    slider.setValue(0.9f);
    EXPECT_TRUE(filledAt(0.75f));
    slider.setValue(0);
    EXPECT_FALSE(filledAt(0.25f));
}

TEST_F(InterfaceDrawing, LabelsSitInTheirRectangleAsAligned) {
    struct Case {
        const char* alignment;
        float lo, hi; // where the ink's middle must lie, as a share of the rectangle's width
    };
    const Case cases[] = {{"left", 0, 0.34f}, {"center", 0.4f, 0.6f}, {"right", 0.66f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        // A new kit for each case, hiding the fixture's, so that labels from earlier cases are not
        // in the picture.
        SceneKit kit;
        ASSERT_TRUE(kit.session);
        {
            mw::World::BuildScope scope(kit.world);
            mw::SceneObject& object = kit.world.createObject("Label");
            auto& rect = object.addComponent<mw::UiRect>();
            rect.anchor = "bottomLeft";
            rect.offset = {60, 150};
            rect.size = {600, 120}; // 200 x 40 pixels from (20, 50)
            auto& text = object.addComponent<mw::Text>();
            text.text = "Hop";
            text.fontSize = 60;
            text.alignment = c.alignment;
            text.colour = {1, 1, 1, 1};
        }
        const rendertest::Picture p = kit.shot();
        long inkX = 0, ink = 0, outside = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                // White text on black: only pixels at least half bright count as ink, which leaves
                // out the faint part of the smoothed edges.
                if (p.at(x, y).r < 128) continue;
                const bool inside = x >= 20 && x < 220 && y >= 50 && y < 90;
                (inside ? ink : outside) += 1;
                if (inside) inkX += x;
            }
        // Must stay fatal and come before the division by ink below.
        ASSERT_GT(ink, 50) << "no text drawn";
        EXPECT_EQ(outside, 0);
        // The mean x of the ink, less the left edge at 20, over the width of 200: a mean of 120
        // gives 0.5, the centre.
        const float middle = (static_cast<float>(inkX) / static_cast<float>(ink) - 20) / 200;
        EXPECT_GE(middle, c.lo);
        EXPECT_LE(middle, c.hi);
    }
}

TEST_F(InterfaceDrawing, TheLabelCacheKeepsWhatIsShownAndLetsChangingTextGo) {
    mw::SceneObject& object = element("Score", {10, 10}, {200, 40});
    mw::Text& score = object.addComponent<mw::Text>();
    score.colour = {1, 1, 1, 1};
    element("Title", {10, 100}, {200, 40}).addComponent<mw::Text>().text = "Marshwick";
    auto& renderer = kit.session->glRenderer();
    // Each frame shows a new number, so a cache that never let go would end with 601 labels. The
    // lower bound of two covers the title and the current score.
    for (int frame = 0; frame < 600; ++frame) {
        score.text = std::to_string(frame);
        renderer.render(kit.world);
    }
    // The title and the score's recent values, not six hundred textures.
    EXPECT_GE(renderer.cachedLabels(), 2u);
    EXPECT_LT(renderer.cachedLabels(), 260u);
    score.text = "";
    for (int frame = 0; frame < 300; ++frame) renderer.render(kit.world);
    // Empty text needs no cached label, and 300 frames are enough for the old scores to go. The
    // title is still drawn each frame, so it must stay.
    EXPECT_EQ(renderer.cachedLabels(), 1u);
}

} // namespace
