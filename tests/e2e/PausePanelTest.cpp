// Where the shipped pause panel shows its buttons. The stage manager slides the panel to
// x = W/2 - W/7, a place worked out from the window's width, while the rest of a layout scales
// with its height; the buttons still stand under the title, in the middle of the window and
// wholly on it, on every window shape, whether the panel opened at that size or the window
// was resized while it was open.
#include <gtest/gtest.h>

#include <string>

#include "ShippedStage.h"
#include "platform/ui/UiRect.h"
#include "play/GameplayMang.h"

namespace {

using e2e::ShippedStage;

struct Span {
    float left, right, bottom, top;
};

Span spanOf(ShippedStage& stage, const std::string& path) {
    const mw::SceneObject* object = stage.world.find("Frame/" + path);
    EXPECT_NE(object, nullptr) << path;
    const auto* rect = object ? object->getComponent<mw::UiRect>() : nullptr;
    EXPECT_NE(rect, nullptr) << path;
    if (!rect) return {};
    const mw::Vec3 at = object->position();
    const mw::Vec2 half = rect->pixelSize() / 2.0f;
    return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

void pause(ShippedStage& stage) {
    stage.runTo(7.1);
    stage.world.findComponent<game::GameplayMang>()->Psed_Mob();
    for (int i = 0; i < 60; ++i) stage.world.frame(e2e::kFrame); // in, and time stopped
    ASSERT_EQ(stage.world.time().timeScale, 0);
}

void expectButtonsCentred(ShippedStage& stage, int w, int h) {
    const float middle = static_cast<float>(w) / 2;
    // The panel itself stands where the rules put it.
    EXPECT_FLOAT_EQ(stage.world.find("Frame/Pause/Buttons")->position().x, static_cast<float>(w / 2 - w / 7));
    const Span title = spanOf(stage, "Pause/Title");
    EXPECT_NEAR((title.left + title.right) / 2, middle, 1.0f);
    EXPECT_LE(title.top, static_cast<float>(h)) << "the title on the screen";
    float above = title.bottom;
    for (const char* button : {"Pause/Buttons/Btn_Resume", "Pause/Buttons/Btn_PauseMenu"}) {
        SCOPED_TRACE(button);
        const Span b = spanOf(stage, button);
        EXPECT_NEAR((b.left + b.right) / 2, middle, 1.0f) << "in the middle, under the title";
        EXPECT_GE(b.left, 0.0f);
        EXPECT_LE(b.right, static_cast<float>(w));
        EXPECT_LE(b.top, above) << "below what stands above it";
        EXPECT_GE(b.bottom, 0.0f);
        above = b.bottom;
    }
}

struct Size {
    int w, h;
};
// 16:9 both ways round, 4:3, a wide 21:9 and a phone held upright.
const Size kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}, {720, 1280}};

std::string named(const Size& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

TEST(PausePanel, ItsButtonsStandInTheMiddleOfAnyWindow) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(named(size));
        ShippedStage stage("Stage1", size.w, size.h);
        pause(stage);
        expectButtonsCentred(stage, size.w, size.h);
    }
}

TEST(PausePanel, ItsButtonsStayInTheMiddleWhenTheWindowIsResizedWhilePaused) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE("1280x720 to " + named(size));
        ShippedStage stage("Stage1");
        pause(stage);
        stage.world.setScreenSize(size.w, size.h);
        mw::resolveLayouts(stage.world);
        stage.world.frame(e2e::kFrame);
        expectButtonsCentred(stage, size.w, size.h);
    }
}

} // namespace
