// Keys and the controller: directions go to the game's actions first and move the menu selection
// otherwise; confirm keys click the selection; pause keys and losing focus press pause; a resize
// lays the interface out again.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UiKit.h"
#include "platform/core/Log.h"
#include "platform/input/Actions.h"
#include "platform/input/UiInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using mw::InputEvent;
using mw::InputEvents;
using mw::Key;
using mw::PadButton;
using uitest::key;
using uitest::pad;

// A main menu: a column of three with Credits to the left of Quit and Share to the right,
// a little below Play.
struct Menu {
    mw::World world;
    mw::Actions actions;
    // Pointers to components that live in `world`. The map owns nothing, so an entry must not be
    // followed once its object has been destroyed.
    std::map<std::string, mw::Button*> buttons;
    mw::EventSystem* events = nullptr;
    std::vector<std::string> heard; // actions offered, and select events

    // The listeners hold `this`, so a Menu has to stay where it was built: a copy or a move would
    // leave them writing to the old object's `heard`. Play is first in the list and also highest
    // on the screen, and the tests that fall back to the first button expect it.
    Menu() {
        for (const auto& [name, at] : std::vector<std::pair<std::string, mw::Vec2>>{
                 {"Play", {640, 500}}, {"Options", {640, 400}}, {"Quit", {640, 300}}, {"Credits", {400, 300}},
                 {"Share", {900, 420}}}) {
            mw::Button& b = uitest::addElement<mw::Button>(world, name, at);
            // `name` is captured by value because the list it comes from is gone after the loop,
            // while the listener fires later.
            b.onSelect.addListener([this, name] { heard.push_back("selected " + name); });
            buttons[name] = &b;
        }
        mw::SceneObject& holder = world.createObject("EventSystem");
        holder.setTag(mw::EventSystem::kTag);
        events = &holder.addComponent<mw::EventSystem>();
    }
    // Handlers for the four directions that record the offer and answer `take`.
    void stageTakesDirections(bool take) {
        // One handler body serves the four names, since the action carries its own; `take` is
        // copied because the handlers outlive this call.
        for (const char* action : {"forward", "back", "left", "right"})
            actions.on(action, [this, take](const mw::InputAction& a) {
                heard.push_back(a.action);
                return take;
            });
    }
    // Selecting fires onSelect as well, so `heard` is emptied afterwards and holds only what the
    // next events cause. A misspelt name throws from at() instead of adding a null entry.
    void select(const std::string& name) {
        events->select(buttons.at(name)->object().ref());
        heard.clear();
    }
    // An empty string stands for no selection, or for a reference that no longer leads to an
    // object, so a check fails with a readable value instead of following a null pointer.
    std::string selected() const {
        const mw::SceneObject* o = events->selected().get();
        return o ? o->name() : "";
    }
    void send(const InputEvents& e) { mw::UiInput::of(world).handle(e, actions); }
};

// y grows upwards, so Down looks for a smaller y. Distance to the side counts as well as distance
// ahead: from Options (640, 400), Up goes to Play, 100 straight up, although Share is only 20 up,
// because Share lies 260 to the side.
TEST(UiKeys, DirectionsMoveTheSelectionToTheNearestButtonThatWay) {
    struct Case {
        const char* from;
        InputEvent press;
        const char* to;
    };
    // The rows mix arrow keys, W A S D and the controller's direction buttons, which have to move
    // the selection alike.
    const Case cases[] = {
        {"Play", key(Key::Down), "Options"},
        {"Options", key(Key::S), "Quit"},
        {"Quit", key(Key::Up), "Options"},
        {"Options", key(Key::Right), "Share"},
        {"Quit", key(Key::A), "Credits"},
        // Off to the side costs more than straight ahead: Options beats the further-up Play.
        {"Credits", key(Key::W), "Options"},
        {"Credits", key(Key::D), "Quit"},
        {"Share", key(Key::Left), "Options"},
        {"Share", pad(PadButton::Down), "Options"},
        {"Options", pad(PadButton::Up), "Play"},
        {"Credits", pad(PadButton::Right), "Quit"},
        {"Quit", pad(PadButton::Left), "Credits"},
        // Nothing that way: the selection stays.
        {"Play", key(Key::Up), "Play"},
        {"Credits", key(Key::Left), "Credits"},
        {"Share", key(Key::Right), "Share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // A fresh menu for each row keeps one row's selection and records out of the next.
        Menu menu;
        menu.select(c.from);
        menu.send({c.press});
        EXPECT_EQ(menu.selected(), c.to);
        // A move fires one select event, on the new button. Staying put must fire none, so the
        // list is left empty when `from` and `to` name the same button.
        std::vector<std::string> selectEvents;
        // The std::string makes this compare text; two `const char*` would compare addresses.
        if (std::string(c.from) != c.to) selectEvents.push_back(std::string("selected ") + c.to);
        EXPECT_EQ(menu.heard, selectEvents);
    }
}

// Each row presses Down. Without a usable selection the press selects the first button and does
// not also step on from it, so the result is Play and not Options below it.
TEST(UiKeys, NavigationSkipsButtonsThatCannotBePressedAndStartsFromTheFirst) {
    struct Case {
        const char* what;
        // Called without a check, so a row with nothing to prepare passes a lambda that does
        // nothing; an empty std::function would throw.
        std::function<void(Menu&)> setUp;
        const char* to;
    };
    const Case cases[] = {
        {"nothing selected: the first button", [](Menu&) {}, "Play"},
        {"the selection was destroyed",
         [](Menu& m) {
             // From Share, Down would lead to Options, 20 below it, so ending on Play shows that
             // the destroyed button's place is no longer the starting point.
             m.select("Share");
             m.buttons["Share"]->object().destroy();
             m.world.frame(0.01);
         },
         "Play"},
        {"the selection is on a hidden object",
         [](Menu& m) {
             // Nothing lies below Quit, so if the hidden button still counted as the selection,
             // the press would leave it there instead of going to Play.
             m.select("Quit");
             m.buttons["Quit"]->object().setActive(false);
         },
         "Play"},
        {"a button that is not interactable is stepped over",
         [](Menu& m) {
             // With Options out of the running, Quit, 200 straight down, still has to beat Share,
             // which is only 80 down but 260 to the side.
             m.select("Play");
             m.buttons["Options"]->interactable = false;
         },
         "Quit"},
        {"a hidden button is stepped over",
         [](Menu& m) {
             m.select("Play");
             m.buttons["Options"]->object().setActive(false);
         },
         "Quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        c.setUp(menu);
        menu.send({key(Key::Down)});
        EXPECT_EQ(menu.selected(), c.to);
    }
}

TEST(UiKeys, DirectionsAreOfferedToTheGameFirst) {
    struct Case {
        InputEvent press;
        const char* action;
    };
    // Three sources per direction, arrow, letter and controller, have to offer the same action
    // name.
    const Case cases[] = {
        {key(Key::Up), "forward"},     {key(Key::W), "forward"},        {pad(PadButton::Up), "forward"},
        {key(Key::Down), "back"},      {key(Key::S), "back"},           {pad(PadButton::Down), "back"},
        {key(Key::Left), "left"},      {key(Key::A), "left"},           {pad(PadButton::Left), "left"},
        {key(Key::Right), "right"},    {key(Key::D), "right"},          {pad(PadButton::Right), "right"},
    };
    for (const bool stageTakesIt : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.action) + (stageTakesIt ? ", taken" : ", not taken"));
            Menu menu;
            menu.stageTakesDirections(stageTakesIt);
            // Options has a neighbour each way: Play above, Quit below, Credits to the left and
            // Share to the right. A press the game declines therefore has to move the selection,
            // which the last check relies on.
            menu.select("Options");
            menu.send({c.press});
            // Stops the test when nothing was offered, since front() on an empty vector is
            // undefined.
            ASSERT_FALSE(menu.heard.empty());
            // Only the first entry is compared: when the handler declines, a "selected ..." entry
            // follows, and the offer has to come before it.
            EXPECT_EQ(menu.heard.front(), c.action);
            // Taken, the press is the stage's; otherwise it moves the selection.
            EXPECT_EQ(menu.selected() == "Options", stageTakesIt);
        }
    }
}

TEST(UiKeys, AHeldKeyRepeatsMenuMovesButNotTheGamesAction) {
    Menu menu;
    menu.select("Play");
    // The press goes from Play to Options and the repeat from Options to Quit; with no handlers
    // registered, the menu gets both.
    menu.send({key(Key::Down), key(Key::Down, true)});
    EXPECT_EQ(menu.selected(), "Quit") << "in a menu each repeat is another step";

    Menu stage;
    stage.stageTakesDirections(true);
    stage.select("Play");
    // The repeats must neither be offered again nor fall through to the menu: a single one falling
    // through would have moved the selection from Play to Options.
    stage.send({key(Key::Down), key(Key::Down, true), key(Key::Down, true)});
    EXPECT_EQ(stage.heard, (std::vector<std::string>{"back"})) << "one hop per press, and the repeats go nowhere";
    EXPECT_EQ(stage.selected(), "Play");
    // A release and a new press count as a fresh press and are offered again. `heard` is not
    // cleared in between, so it grows to two entries.
    stage.send({uitest::keyUp(Key::Down), key(Key::Down)});
    EXPECT_EQ(stage.heard, (std::vector<std::string>{"back", "back"}));
}

TEST(UiKeys, ConfirmClicksTheSelectedButton) {
    struct Case {
        const char* what;
        InputEvent press;
        // May be left empty; the loop checks before calling it.
        std::function<void(Menu&)> setUp;
        int clicks;
    };
    // key() has no parameter for modifiers, so alt is set on the finished event.
    InputEvent altEnter = key(Key::Enter);
    altEnter.alt = true;
    const Case cases[] = {
        {"Enter", key(Key::Enter), {}, 1},
        {"Space", key(Key::Space), {}, 1},
        {"the controller's A", pad(PadButton::A), {}, 1},
        {"Alt+Enter is the full-screen toggle", altEnter, {}, 0},
        {"a held key does not click again", key(Key::Enter, true), {}, 0},
        {"not interactable", key(Key::Enter), [](Menu& m) { m.buttons["Options"]->interactable = false; }, 0},
        {"hidden", key(Key::Enter), [](Menu& m) { m.buttons["Options"]->object().setActive(false); }, 0},
        {"nothing selected", key(Key::Enter), [](Menu& m) { m.events->clearSelection(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        int clicks = 0;
        // Listening on each button, not just on Options, makes a click that lands on the wrong one
        // fail by name even if the count happens to match.
        for (const auto& [name, button] : menu.buttons)
            button->onClick.addListener([&clicks, name = name] {
                EXPECT_EQ(name, "Options");
                ++clicks;
            });
        menu.select("Options");
        // Runs after select(), so the rows alter a button that is already selected. The other way
        // round, "nothing selected" would have Options selected again and count a click.
        if (c.setUp) c.setUp(menu);
        menu.send({c.press});
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(UiKeys, PauseKeysPressPauseAndLosingFocusSaysSo) {
    struct Case {
        const char* what;
        InputEvent press;
        int pauses;
        int focusLosses;
        int focusReturns = 0;
    };
    const Case cases[] = {
        {"Escape", key(Key::Escape), 1, 0},
        {"P", key(Key::P), 1, 0},
        {"the controller's Start", pad(PadButton::Start), 1, 0},
        {"the window lost focus", uitest::plain(InputEvent::Type::FocusLost), 0, 1},
        {"a held Escape does not pause again", key(Key::Escape, true), 0, 0},
        {"the window got focus back", uitest::plain(InputEvent::Type::FocusGained), 0, 0, 1},
        {"Enter", key(Key::Enter), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        int pauses = 0, focusLosses = 0, focusReturns = 0;
        // The comma operator counts the call and then returns true, which takes the action.
        menu.actions.on("pause", [&pauses](const mw::InputAction&) { return ++pauses, true; });
        menu.actions.on("focusLost", [&focusLosses](const mw::InputAction&) { return ++focusLosses, true; });
        menu.actions.on("focusGained", [&focusReturns](const mw::InputAction&) { return ++focusReturns, true; });
        menu.send({c.press});
        // The three counts are checked in each row, so an event that sets off another action
        // besides its own fails too.
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(focusLosses, c.focusLosses);
        EXPECT_EQ(focusReturns, c.focusReturns);
    }

    // In a menu nothing takes pause: the log says so once, however often it is pressed, and
    // a lost focus that nothing takes is not worth a line.
    Menu menu;
    // Created before the events are sent, so that the lines they cause are captured.
    mw::LogCapture log;
    menu.send({key(Key::Escape), key(Key::P), pad(PadButton::Start), uitest::plain(InputEvent::Type::FocusLost)});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("nothing took 'pause'"), std::string::npos) << log.lines()[0];
}

TEST(UiKeys, AResizeLaysTheInterfaceOutAgain) {
    mw::World world;
    mw::Actions actions;
    // addElement() does this for the other tests; here the object is built by hand, so the test
    // registers the components itself.
    mw::registerEngineComponents();
    mw::SceneObject* pause = nullptr;
    {
        // Layout happens as the scope closes, so the anchor, offset and size are set inside it and
        // the position is read only after the closing brace.
        mw::World::BuildScope scope(world);
        pause = &world.createObject("PauseButton");
        auto& rect = pause->addComponent<mw::UiRect>();
        rect.anchor = "topRight";
        rect.offset = {-20, -20};
        rect.size = {60, 60};
    }
    // The position is the centre: from the corner (1280, 720), 20 inwards for the offset and 30
    // for half the size gives (1230, 670).
    EXPECT_EQ(pause->position(), mw::Vec3(1280 - 20 - 30, 720 - 20 - 30, 0));

    InputEvent resized = uitest::plain(InputEvent::Type::Resized);
    // The scale follows from 1080 / 720 = 1.5: the offset of 20 becomes 30 and the half size of 30
    // becomes 45, which puts the centre at (1845, 1005).
    resized.width = 1920;
    resized.height = 1080;
    mw::UiInput::of(world).handle({resized}, actions);
    EXPECT_EQ(world.screenWidth(), 1920);
    EXPECT_EQ(world.screenHeight(), 1080);
    // 1.5 screen pixels per reference pixel at 1080 high.
    EXPECT_EQ(pause->position(), mw::Vec3(1920 - 30 - 45, 1080 - 30 - 45, 0));

    // A minimised window has no size; the layout waits for it to come back.
    resized.width = resized.height = 0;
    // Both the stored screen size and the position have to stay as the 1920x1080 event left them.
    mw::UiInput::of(world).handle({resized}, actions);
    EXPECT_EQ(world.screenHeight(), 1080);
    EXPECT_EQ(pause->position(), mw::Vec3(1920 - 30 - 45, 1080 - 30 - 45, 0));
}

} // namespace
