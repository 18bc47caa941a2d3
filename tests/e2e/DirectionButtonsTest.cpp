// Where a shipped stage puts its direction buttons. On a phone they are the cross over the play
// that a thumb needs; on a desktop, played with the keys, they go into the bottom bar as a row,
// so no lane is hidden behind them, in either hand's layout; a desktop window too narrow for the
// row keeps the cross. In the row they still take a click. A window resized during the stage
// makes the choice again for its new shape, and the left-handed move follows it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "ShippedStage.h"
#include "frog/CtrlBttns.h"
#include "game/PrefKeys.h"
#include "platform/input/Actions.h"
#include "platform/input/UiInput.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiRect.h"

namespace {

using e2e::ShippedStage;

// An element's rectangle on screen, in pixels, as it is laid out and scaled now.
struct Box {
    float left, bottom, right, top;
    float midY() const { return (bottom + top) / 2; }
};

Box boxOf(mw::World& world, const std::string& path) {
    const mw::SceneObject* object = world.find("Frame/" + path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    const auto* rect = object->getComponent<mw::UiRect>();
    EXPECT_NE(rect, nullptr) << path;
    if (!rect) return {};
    const mw::Vec3 centre = object->position();
    const mw::Vec3 scale = object->lossyScale();
    const float halfWidth = rect->pixelSize().x * scale.x / 2, halfHeight = rect->pixelSize().y * scale.y / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

const char* const kButtons[] = {"Btn_Left", "Btn_Forward", "Btn_Back", "Btn_Right"};

std::string button(const char* name) { return std::string("BottomBar/Buttons/") + name; }

struct LayoutCase {
    const char* what;
    const char* platform;
    int width, height;
    bool leftHanded;
    bool row; // a row in the bottom bar, else the cross above it
    // When set, the stage starts in a window of this size, which is then resized to the one above.
    int fromWidth = 0, fromHeight = 0;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class DirectionButtons : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DirectionButtons, SitWhereThePlatformIsPlayedFrom) {
    const LayoutCase& c = GetParam();
    const bool resized = c.fromWidth > 0;
    ShippedStage stage("Stage1", resized ? c.fromWidth : c.width, resized ? c.fromHeight : c.height, c.platform);
    if (c.leftHanded) mw::prefs(stage.world).setInt(game::prefkeys::kLeftHanded, 1);
    stage.runTo(0.05); // the stage manager's start makes the left-handed move
    if (resized) {
        stage.world.setScreenSize(c.width, c.height);
        mw::resolveLayouts(stage.world);
        stage.world.frame(e2e::kFrame);
    }

    const Box bar = boxOf(stage.world, "BottomBar/Strip");
    const Box pause = boxOf(stage.world, "BottomBar/Btn_Pause");
    const Box goals = boxOf(stage.world, "BottomBar/Goals");
    const Box lives = boxOf(stage.world, "BottomBar/Lives");
    const float middle = static_cast<float>(c.width) / 2;

    if (c.row) {
        Box previous{};
        for (const char* name : kButtons) {
            SCOPED_TRACE(name);
            const Box b = boxOf(stage.world, button(name));
            EXPECT_GE(b.bottom, 0.0f);
            EXPECT_LE(b.top, bar.top) << "inside the bottom bar: not over the lanes";
            EXPECT_FALSE(overlap(b, pause));
            EXPECT_FALSE(overlap(b, goals));
            EXPECT_FALSE(overlap(b, lives));
            EXPECT_GE(b.left, 0.0f);
            EXPECT_LE(b.right, static_cast<float>(c.width));
            if (c.leftHanded)
                EXPECT_LT(b.right, middle);
            else
                EXPECT_GT(b.left, middle);
            if (name != kButtons[0]) {
                EXPECT_FLOAT_EQ(b.midY(), previous.midY()) << "one row";
                EXPECT_LE(previous.right, b.left) << "in the order of the arrow keys, apart";
            }
            previous = b;
        }
    } else {
        for (const char* name : kButtons)
            EXPECT_GT(boxOf(stage.world, button(name)).bottom, bar.top) << name << ": the cross stands above the bar";
        const Box forward = boxOf(stage.world, button("Btn_Forward")), back = boxOf(stage.world, button("Btn_Back"));
        const Box left = boxOf(stage.world, button("Btn_Left")), right = boxOf(stage.world, button("Btn_Right"));
        EXPECT_GT(forward.bottom, back.top);
        EXPECT_LT(left.right, right.left);
        EXPECT_FLOAT_EQ(left.midY(), right.midY());
        const Box cross = boxOf(stage.world, "BottomBar/Buttons");
        if (c.leftHanded)
            EXPECT_LT(cross.right, middle);
        else
            EXPECT_GT(cross.left, middle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DirectionButtons,
    ::testing::Values(LayoutCase{"desktop", "Linux", 1280, 720, false, true},
                      LayoutCase{"desktop left-handed", "Linux", 1280, 720, true, true},
                      LayoutCase{"desktop 4:3", "Linux", 960, 720, false, true},
                      LayoutCase{"desktop 4:3 left-handed", "Linux", 960, 720, true, true},
                      LayoutCase{"desktop upright window", "Linux", 720, 1280, false, false},
                      LayoutCase{"Android", "Android", 1280, 720, false, false},
                      LayoutCase{"Android left-handed", "Android", 1280, 720, true, false},
                      LayoutCase{"iOS", "iOS", 1280, 720, false, false},
                      LayoutCase{"iOS upright", "iOS", 720, 1280, false, false},
                      LayoutCase{"desktop turned upright", "Linux", 720, 1280, false, false, 1280, 720},
                      LayoutCase{"desktop turned upright left-handed", "Linux", 720, 1280, true, false, 1280, 720},
                      LayoutCase{"desktop upright turned wide", "Linux", 1280, 720, false, true, 720, 1280},
                      LayoutCase{"desktop upright turned wide left-handed", "Linux", 1920, 1080, true, true, 720, 1280},
                      LayoutCase{"desktop narrowed to 4:3", "Linux", 960, 720, true, true, 1280, 720},
                      LayoutCase{"Android turned wide", "Android", 1280, 720, true, false, 720, 1280}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(DirectionButtons, InTheDesktopRowAClickStillLatchesItsDirection) {
    ShippedStage stage("Stage1");
    stage.runTo(0.05);
    mw::Actions actions;
    const char* const latched[] = {"Btn_Left", "Btn_Forward", "Btn_Back", "Btn_Right"};
    bool* const flags[] = {&game::CtrlBttns::Lft, &game::CtrlBttns::Frwd, &game::CtrlBttns::Bkwrd, &game::CtrlBttns::Rgt};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(latched[i]);
        game::CtrlBttns::Frwd = game::CtrlBttns::Bkwrd = game::CtrlBttns::Lft = game::CtrlBttns::Rgt = false;
        const Box b = boxOf(stage.world, button(latched[i]));
        const mw::Vec2 at{(b.left + b.right) / 2, b.midY()};
        mw::InputEvent down, up;
        down.type = mw::InputEvent::Type::PointerDown;
        up.type = mw::InputEvent::Type::PointerUp;
        down.pixel = up.pixel = at;
        mw::UiInput::of(stage.world).handle({down, up}, actions);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(*flags[j], i == j) << "flag " << j;
    }
}

} // namespace
