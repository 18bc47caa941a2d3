// The bot's clicks on the interface: only on a button a player could click, and not before
// it has stood still on screen for a moment.
#include <gtest/gtest.h>

#include "autoplay/StageBot.h"
#include "platform/input/Actions.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/input/UiActions.h"

namespace bottest {
namespace {

struct Menu {
    mw::World world;
    mw::Actions actions;
    autoplay::StageBot bot;
    int replays = 0, plays = 0;

    Menu() {
        mw::registerEngineComponents();
        mw::registerUiActions(actions, world);
        button("Btn_Replay", replays);
        button("Btn_Play", plays);
    }
    mw::Button& button(const char* name, int& count) {
        mw::SceneObject& object = world.createObject(name);
        // Both buttons sit on this same spot, so their position gives the bot nothing to choose
        // between them by.
        object.setPosition({640, 360, 0});
        auto& b = object.addComponent<mw::Button>();
        // The listener keeps a reference to the caller's counter, which must therefore live as
        // long as the button can be clicked.
        b.onClick.addListener([&count] { ++count; });
        return b;
    }
    mw::SceneObject& object(const char* name) { return *world.find(name); }
    void run(double seconds) {
        // The frame count is cut to a whole number: 0.5 s gives 50 frames of 0.01 s.
        for (int i = 0; i < int(seconds * 100); ++i) {
            for (const mw::InputAction& action : bot.play(world)) actions.dispatch(action);
            world.frame(0.01);
        }
    }
};

TEST(BotMenus, ClicksTheFirstChoiceOnceItHasSettled) {
    Menu menu;
    menu.run(0.5);
    EXPECT_EQ(menu.replays, 0) << "clicked before the button had stood still";
    // Continues from the first run: 80 frames have now passed, and the single click must fall in
    // the last 30.
    menu.run(0.3);
    EXPECT_EQ(menu.replays, 1);
    EXPECT_EQ(menu.plays, 0) << "a replay comes before a new game";
}

TEST(BotMenus, PassesOverButtonsAPlayerCouldNotClick) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can't capture anything.
        void (*hide)(mw::SceneObject&);
    };
    const Case cases[] = {
        {"below the screen", [](mw::SceneObject& o) { o.setPosition({640, -900, 0}); }},
        {"not interactable", [](mw::SceneObject& o) { o.getComponent<mw::Button>()->interactable = false; }},
        {"inactive", [](mw::SceneObject& o) { o.setActive(false); }},
    };
    for (const Case& c : cases) {
        Menu menu;
        // Done before the first frame, so the bot never sees this button in its clickable state.
        c.hide(menu.object("Btn_Replay"));
        menu.run(1.2);
        EXPECT_EQ(menu.replays, 0) << c.what;
        // Exactly one also rules out a second click within the 120 frames.
        EXPECT_EQ(menu.plays, 1) << c.what << ": the next choice is taken instead";
    }
}

} // namespace
} // namespace bottest
