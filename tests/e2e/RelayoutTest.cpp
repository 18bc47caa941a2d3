// A new layout of the interface (a resize, full screen on or off, a minimised window back) lays
// every element out from its anchors again. What the stage manager placed by position stays
// where the rules put it, worked out for the new size: the left-handed buttons, the pause,
// game-over and clear panels, and the HUD bars parked off the screen. On the title, the
// frog-foot cursor stays beside the button it stood at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShippedStage.h"
#include "game/PrefKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"
#include "play/GameplayMang.h"

namespace {

using e2e::ShippedStage;
using game::GameplayMang;

mw::Vec3 at(ShippedStage& stage, const std::string& path) {
    const mw::SceneObject* object = stage.world.find("Frame/" + path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->position() : mw::Vec3{};
}

// The top of an element's rectangle, and its bottom.
float topOf(ShippedStage& stage, const std::string& path) {
    const mw::SceneObject* object = stage.world.find("Frame/" + path);
    const auto* rect = object ? object->getComponent<mw::UiRect>() : nullptr;
    EXPECT_NE(rect, nullptr) << path;
    return rect ? object->position().y + rect->pixelSize().y / 2 : 0;
}
float bottomOf(ShippedStage& stage, const std::string& path) {
    const mw::SceneObject* object = stage.world.find("Frame/" + path);
    const auto* rect = object ? object->getComponent<mw::UiRect>() : nullptr;
    EXPECT_NE(rect, nullptr) << path;
    return rect ? object->position().y - rect->pixelSize().y / 2 : 0;
}

void frames(ShippedStage& stage, int n) {
    for (int i = 0; i < n; ++i) stage.world.frame(e2e::kFrame);
}

void expectBarsAway(ShippedStage& stage, int h) {
    EXPECT_GE(bottomOf(stage, "TopBar/Strip"), static_cast<float>(h)) << "the top bar stays above the screen";
    EXPECT_LE(topOf(stage, "BottomBar/Strip"), 0.0f) << "the bottom bar stays below the screen";
    EXPECT_LE(topOf(stage, "BottomBar/Buttons/Btn_Forward"), 0.0f) << "and its buttons with it";
}

struct StateCase {
    const char* what;
    std::function<void(ShippedStage&)> reach;
    std::function<void(ShippedStage&, int w, int h)> expectPlaced;
};

const StateCase kStates[] = {
    {"left-handed in play",
     [](ShippedStage& s) {
         mw::prefs(s.world).setInt(game::prefkeys::kLeftHanded, 1);
         s.runTo(0.05);
     },
     [](ShippedStage& s, int, int) {
         EXPECT_FLOAT_EQ(at(s, "BottomBar/Buttons").x, at(s, "LeftHanded/Buttons").x);
         EXPECT_EQ(at(s, "BottomBar/Goals"), at(s, "LeftHanded/Goals"));
     }},
    {"paused",
     [](ShippedStage& s) {
         s.runTo(7.1);
         s.world.findComponent<GameplayMang>()->Psed_Mob();
         frames(s, 60); // the panel is in and time has stopped
         ASSERT_EQ(s.world.time().timeScale, 0);
     },
     [](ShippedStage& s, int w, int h) {
         EXPECT_FLOAT_EQ(at(s, "Pause/Title").y, static_cast<float>(h - h / 3));
         EXPECT_FLOAT_EQ(at(s, "Pause/Buttons").x, static_cast<float>(w / 2 - w / 7));
     }},
    {"game over",
     [](ShippedStage& s) {
         GameplayMang::lvesCnt = 1;
         s.runTo(7.0);
         GameplayMang::hsDied = true;
         s.runTo(9.5); // the game-over step at 8.2, its slides done by 9.2
     },
     [](ShippedStage& s, int w, int h) {
         EXPECT_FLOAT_EQ(at(s, "GameOver/Title").y, static_cast<float>(h - h / 8));
         EXPECT_FLOAT_EQ(at(s, "GameOver/Scores").x, static_cast<float>(w / 2));
         EXPECT_FLOAT_EQ(at(s, "GameOver/Buttons").y, static_cast<float>(h / 2));
         expectBarsAway(s, h);
     }},
    {"stage clear",
     [](ShippedStage& s) {
         s.runTo(7.0);
         auto* manager = s.world.findComponent<GameplayMang>();
         GameplayMang::curGoalCnt = manager->hwManyGols - 1;
         GameplayMang::hsRechedGoal = true;
         s.runTo(9.0); // the panel at 7.7, the bars gone by 8.7
     },
     [](ShippedStage& s, int w, int h) {
         EXPECT_FLOAT_EQ(at(s, "Clear/Title").y, static_cast<float>(h - h / 5));
         EXPECT_FLOAT_EQ(at(s, "Clear/Block").x, static_cast<float>(w / 2));
         expectBarsAway(s, h);
     }},
};

struct Size {
    int w, h;
};
const Size kSizes[] = {{1280, 720}, {1920, 1080}, {1000, 720}, {720, 1280}};

TEST(Relayout, WhatTheStageManagerPlacedStaysPlacedAtTheNewSize) {
    for (const StateCase& state : kStates)
        for (const Size& size : kSizes) {
            SCOPED_TRACE(std::string(state.what) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
            ShippedStage stage("Stage1");
            state.reach(stage);
            state.expectPlaced(stage, 1280, 720);
            stage.world.setScreenSize(size.w, size.h);
            mw::resolveLayouts(stage.world);
            frames(stage, 1);
            state.expectPlaced(stage, size.w, size.h);
            // A second layout at the same size changes nothing.
            mw::resolveLayouts(stage.world);
            frames(stage, 1);
            state.expectPlaced(stage, size.w, size.h);
        }
}

struct CursorCase {
    const char* selected; // the menu button chosen before the resize; none: the foot's first place
    const char* marker;   // where the foot stands
    bool depthOfMarker;   // the set-up's place keeps the marker's z; a move sets z to 0
};
const CursorCase kCursorCases[] = {
    {nullptr, "Menu/posit0", true},
    {"Menu/Btn_Leaderboard", "Menu/posit2", false},
    {"Menu/Btn_Quit", "Menu/posit4", false},
};

TEST(Relayout, TheMenuCursorStaysBesideItsButtonAtTheNewSize) {
    for (const CursorCase& c : kCursorCases)
        for (const Size& size : kSizes) {
            SCOPED_TRACE(std::string(c.selected ? c.selected : "no selection") + " at " + std::to_string(size.w) +
                         "x" + std::to_string(size.h));
            ShippedStage title("TitScrn");
            title.runTo(1.2); // past the quiet half second after launch and the buttons' slide-in
            if (c.selected) mw::EventSystem::current(title.world)->select(title.world.find(c.selected));
            frames(title, 1);
            const mw::SceneObject* foot = title.world.find("Foot");
            const mw::SceneObject* marker = title.world.find(c.marker);
            ASSERT_NE(foot, nullptr);
            ASSERT_NE(marker, nullptr);
            const float depth = c.depthOfMarker ? marker->position().z : 0.0f;
            ASSERT_EQ(foot->position(), mw::Vec3(marker->position().x, marker->position().y, depth));

            title.world.setScreenSize(size.w, size.h);
            mw::resolveLayouts(title.world);
            frames(title, 1);
            EXPECT_EQ(foot->position(), mw::Vec3(marker->position().x, marker->position().y, depth));
            // A second layout at the same size changes nothing.
            const mw::Vec3 placed = foot->position();
            mw::resolveLayouts(title.world);
            frames(title, 1);
            EXPECT_EQ(foot->position(), placed);
        }
}

} // namespace
