// Layout: where an element lands for each anchor, on screens of different sizes and shapes.
#include <gtest/gtest.h>

#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UiRect.h"

namespace {

using mw::UiRect;
using mw::Vec2;
using mw::Vec3;

struct AnchorCase {
    const char* anchor;
    int screenW, screenH;
    Vec2 centre;
};

// A 100x40 element, offset (10, 20). At 720 pixels high one reference pixel is one pixel; at
// 1080 it is 1.5, whatever the width, so the 1000-wide screen also shows that width does not
// scale anything.
const AnchorCase kAnchorCases[] = {
    {"bottomLeft", 1280, 720, {60, 40}},    {"bottom", 1280, 720, {650, 40}},
    {"bottomRight", 1280, 720, {1240, 40}}, {"left", 1280, 720, {60, 380}},
    {"center", 1280, 720, {650, 380}},      {"right", 1280, 720, {1240, 380}},
    {"topLeft", 1280, 720, {60, 720}},      {"top", 1280, 720, {650, 720}},
    {"topRight", 1280, 720, {1240, 720}},   {"bottomLeft", 1000, 1080, {90, 60}},
    {"bottom", 1000, 1080, {515, 60}},      {"bottomRight", 1000, 1080, {940, 60}},
    {"left", 1000, 1080, {90, 570}},        {"center", 1000, 1080, {515, 570}},
    {"right", 1000, 1080, {940, 570}},      {"topLeft", 1000, 1080, {90, 1080}},
    {"top", 1000, 1080, {515, 1080}},       {"topRight", 1000, 1080, {940, 1080}},
};

class UiRectLayout : public ::testing::Test {
protected:
    void SetUp() override { mw::registerEngineComponents(); }

    UiRect& addRect(const char* name, const char* anchor, Vec2 offset, Vec2 size, mw::SceneObject* parent = nullptr,
                    float z = 0) {
        mw::World::BuildScope scope(world); // fields first, then awake lays it out
        mw::SceneObject& o = world.createObject(name, parent);
        o.setLocalPosition({0, 0, z});
        auto& rect = o.addComponent<UiRect>();
        rect.anchor = anchor;
        rect.offset = offset;
        rect.size = size;
        return rect;
    }

    mw::World world;
};

TEST_F(UiRectLayout, EachAnchorPlacesTheElementOnEachScreen) {
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(std::string(c.anchor) + " at " + std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        world.setScreenSize(c.screenW, c.screenH);
        UiRect& rect = addRect(c.anchor, c.anchor, {10, 20}, {100, 40});
        const Vec3 p = rect.object().position();
        EXPECT_FLOAT_EQ(p.x, c.centre.x);
        EXPECT_FLOAT_EQ(p.y, c.centre.y);
        const float scale = static_cast<float>(c.screenH) / 720.0f;
        EXPECT_FLOAT_EQ(rect.pixelSize().x, 100 * scale);
        EXPECT_FLOAT_EQ(rect.pixelSize().y, 40 * scale);
    }
}

TEST_F(UiRectLayout, ChildAnchorsToItsParentsRectangleAndFollowsAResize) {
    UiRect& panel = addRect("Panel", "center", {0, 0}, {400, 300});
    UiRect& close = addRect("Close", "topRight", {-10, -10}, {100, 40}, &panel.object(), 5);
    // The panel's top-right corner is (840, 510); the button's own corner sits 10 in from it.
    EXPECT_EQ(close.object().position(), Vec3(780, 480, 5));

    world.setScreenSize(1000, 1080);
    mw::resolveLayouts(world);
    EXPECT_EQ(panel.object().position(), Vec3(500, 540, 0));
    EXPECT_EQ(close.object().position(), Vec3(710, 720, 5));
}

TEST_F(UiRectLayout, AnElementUnderAPlainObjectIsPlacedOnTheScreenAfterItsAncestorsMove) {
    // Made before the panel, so creation order would lay it out before the panel moves.
    UiRect& hint = addRect("Hint", "bottomLeft", {10, 20}, {100, 40});
    UiRect& panel = addRect("Panel", "center", {0, 0}, {400, 300});
    mw::SceneObject& row = world.createObject("Row", &panel.object());
    hint.object().setParent(&row);

    world.setScreenSize(1000, 1080);
    mw::resolveLayouts(world);
    EXPECT_EQ(panel.object().position(), Vec3(500, 540, 0));
    EXPECT_EQ(hint.object().position(), Vec3(90, 60, 0));
}

TEST_F(UiRectLayout, AWidthShiftMovesByAShareOfTheScreenWidthOnAnyShape) {
    // A quarter of the width, under a panel and on the screen: the one part of a layout that
    // follows the width, so it comes out the same share of every screen.
    struct ShiftCase {
        int screenW, screenH;
        float panelX, childX, screenX;
    };
    const ShiftCase cases[] = {
        {1280, 720, 640, 320 + 10, 640 + 10 + 320},
        {1920, 1080, 960, 480 + 15, 960 + 15 + 480},
        {720, 1280, 360, 180 + 17.777779f, 360 + 17.777779f + 180},
    };
    UiRect& panel = addRect("Panel", "center", {0, 0}, {400, 300});
    UiRect& child = addRect("Child", "center", {10, 0}, {100, 40}, &panel.object());
    child.widthShift = 0.25f;
    UiRect& loose = addRect("Loose", "center", {10, 0}, {100, 40});
    loose.widthShift = 0.25f;
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        world.setScreenSize(c.screenW, c.screenH);
        mw::resolveLayouts(world);
        EXPECT_FLOAT_EQ(panel.object().position().x, c.panelX);
        EXPECT_FLOAT_EQ(child.object().localPosition().x, c.childX);
        EXPECT_FLOAT_EQ(child.object().position().x, c.panelX + c.childX);
        EXPECT_FLOAT_EQ(loose.object().position().x, c.screenX);
        EXPECT_FLOAT_EQ(loose.object().position().y, static_cast<float>(c.screenH) / 2) << "only x moves";
    }
}

TEST_F(UiRectLayout, UnknownAnchorIsReportedOnceAndCentred) {
    mw::LogCapture log;
    UiRect& rect = addRect("Score", "topMiddle", {0, 0}, {100, 40});
    EXPECT_EQ(rect.object().position(), Vec3(640, 360, 0));
    EXPECT_EQ(rect.anchor, "center");
    rect.resolveLayout(1280, 720);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("UiRect on 'Score': unknown anchor 'topMiddle'"), std::string::npos);
}

} // namespace
