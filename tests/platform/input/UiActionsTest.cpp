// The headless runner's interface actions: click, select and slider reach the same buttons and
// sliders a player would, and say in one line why when they cannot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiKit.h"
#include "platform/core/Log.h"
#include "platform/input/Actions.h"
#include "platform/input/UiActions.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

namespace {

// Builds a small menu, sends it InputActions through mw::Actions and checks what the listeners
// heard and what was logged. registerUiActions connects the Actions to the World, where a target
// is looked up by name among the active objects. An action that works fires its listener and logs
// nothing. One that cannot be done still counts as taken, but logs a single line and leaves the
// listeners and the slider untouched.
mw::InputAction action(const std::string& what, const std::string& name, float value = 0, int line = 0) {
    mw::InputAction a;
    a.action = what;
    a.name = name;
    a.value = value;
    a.line = line;
    return a;
}

// Members are initialised in the order they are declared, so world must come before everything
// created in it, and panel before the button and slider that take it as parent. The listeners
// capture this, so an instance must stay where it was built and not be copied.
struct Options {
    mw::World world;
    mw::Actions actions;
    mw::SceneObject& panel = world.createObject("Panel");
    mw::Button& back = uitest::addElement<mw::Button>(world, "Back", {640, 100}, {100, 40}, &panel);
    mw::Slider& music = uitest::addElement<mw::Slider>(world, "Music", {640, 400}, {200, 20}, &panel);
    mw::SceneObject& title = world.createObject("Title", &panel);
    mw::EventSystem& events = world.createObject("EventSystem").addComponent<mw::EventSystem>();
    std::vector<std::string> heard;

    Options() {
        mw::registerUiActions(actions, world);
        back.onClick.addListener([this] { heard.push_back("back clicked"); });
        back.onSelect.addListener([this] { heard.push_back("back selected"); });
        // std::to_string writes six decimals, so a value of 0.25 is heard as "music 0.250000".
        music.onValueChanged.addListener([this](float v) { heard.push_back("music " + std::to_string(v)); });
    }
};

TEST(UiActions, ReachTheButtonsAndSlidersByName) {
    struct Case {
        mw::InputAction action;
        std::vector<std::string> heard;
    };
    // "Back" and "Panel/Back" reach the same button: a name may also be a path through the parent.
    const Case cases[] = {
        {action("click", "Back"), {"back clicked"}},
        {action("click", "Panel/Back"), {"back clicked"}},
        {action("select", "Back"), {"back selected"}},
        {action("slider", "Music", 0.25f), {"music 0.250000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action.action + " " + c.action.name);
        // A fresh menu for each case, so heard holds only what this one action caused.
        Options menu;
        mw::LogCapture log;
        EXPECT_TRUE(menu.actions.dispatch(c.action));
        EXPECT_EQ(menu.heard, c.heard);
        EXPECT_TRUE(log.lines().empty());
    }
    Options menu;
    menu.actions.dispatch(action("select", "Back"));
    EXPECT_EQ(menu.events.selected(), mw::ObjectRef(menu.back.object()));
    menu.actions.dispatch(action("slider", "Music", 0.75f));
    EXPECT_FLOAT_EQ(menu.music.value(), 0.75f);
}

TEST(UiActions, WhatCannotBeDoneIsTakenAndLoggedInOneLine) {
    struct Case {
        mw::InputAction action;
        // Puts the menu into the state that makes the action fail; left empty where the plain menu
        // already does.
        std::function<void(Options&)> setUp;
        const char* says;
    };
    const Case cases[] = {
        {action("click", "Start", 0, 4), {}, "input line 4: click 'Start': no active object has that name"},
        {action("click", "Title"), {}, "input: click 'Title': the object has no button"},
        {action("click", "Back"),
         [](Options& m) { m.back.interactable = false; },
         "click 'Back': the button cannot be pressed now"},
        {action("click", "Back"),
         [](Options& m) { m.panel.addComponent<mw::CanvasGroup>().interactable = false; },
         "click 'Back': the button cannot be pressed now"},
        {action("click", "Back"),
         [](Options& m) { m.panel.addComponent<mw::CanvasGroup>().blocksRaycasts = false; },
         "click 'Back': the button cannot be pressed now"},
        {action("click", "Back"),
         [](Options& m) { m.panel.setActive(false); },
         "click 'Back': no active object has that name"},
        {action("select", "Title"), {}, "select 'Title': the object has no button"},
        {action("select", "Back"),
         [](Options& m) { m.events.object().setActive(false); },
         "select 'Back': the scene has no event system"},
        {action("slider", "Back", 0.5f), {}, "slider 'Back': the object has no slider"},
        {action("slider", "Volume", 0.5f), {}, "slider 'Volume': no active object has that name"},
        {action("slider", "Music", 0.5f),
         [](Options& m) { m.music.interactable = false; },
         "slider 'Music': the slider cannot be dragged now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Options menu;
        // Calling an empty std::function throws, so cases without a set-up must skip it.
        if (c.setUp) c.setUp(menu);
        // Capture begins after the set-up, so the count of one covers only what dispatch logs.
        mw::LogCapture log;
        EXPECT_TRUE(menu.actions.dispatch(c.action)) << "taken, so there is no second 'nothing took' line";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
        EXPECT_TRUE(menu.heard.empty());
        // The slider still has its starting value; the cases that name it ask for 0.5, so a change
        // that slipped through would show.
        EXPECT_FLOAT_EQ(menu.music.value(), 0);
    }
}

} // namespace
