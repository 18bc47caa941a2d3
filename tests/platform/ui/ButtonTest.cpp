// Clicks: which listeners run, in what order, and when a button refuses to click.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "platform/app/EngineComponents.h"
#include "platform/content/MemoryContent.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Recorder.h"

namespace {

using mw::Button;
using mwtest::Journal;

// A button "Play" inside "Panel", with two recorders as scene listeners. Recorders and code
// listeners write to one journal, so the order across both kinds can be compared.
class ButtonClick : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        auto& a = mwtest::addRecorder(world, journal, "a");
        auto& b = mwtest::addRecorder(world, journal, "b");
        mw::World::BuildScope scope(world);
        mw::SceneObject& panel = world.createObject("Panel");
        mw::SceneObject& o = world.createObject("Play", &panel);
        button = &o.addComponent<Button>();
        button->clickCalls = {{a.object(), "Ping"}, {b.object(), "Pong"}};
    }

    // Makes a listener that writes the given text. The text is captured by copy, so it is still
    // there when the click comes, long after this call has returned.
    std::function<void()> note(const std::string& what) {
        return [this, what] { journal.push_back(what); };
    }

    Journal journal; // outlives the world: recorders write to it as they are destroyed
    // Members are destroyed in reverse order of declaration, so this must stay below the journal.
    mw::World world;
    Button* button = nullptr;
};

TEST_F(ButtonClick, RunsSceneListenersThenCodeListenersInOrder) {
    button->onClick.addListener(note("code1"));
    button->onClick.addListener(note("code2"));
    // Drops whatever was written during set-up, so the comparison covers the click alone.
    journal.clear();
    button->click();
    EXPECT_EQ(journal, (Journal{"a.Ping", "b.Pong", "code1", "code2"}));
}

TEST_F(ButtonClick, DoesNothingWhenItCannotBeInteractedWith) {
    struct Case {
        const char* why;
        std::function<void(Button&)> block;
    };
    // Each entry blocks the button in one way. The last two act on the parent, so the button must
    // look beyond its own object and flags.
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"component disabled", [](Button& b) { b.setEnabled(false); }},
        {"object inactive", [](Button& b) { b.object().setActive(false); }},
        {"parent inactive", [](Button& b) { b.object().parent()->setActive(false); }},
        {"under a group that is not interactable",
         [](Button& b) { b.object().parent()->addComponent<mw::CanvasGroup>().interactable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Journal j;
        // A new world for each case, because block() leaves its change behind and would hide
        // whether the next one works by itself.
        mw::World w;
        auto& target = mwtest::addRecorder(w, j, "t");
        mw::SceneObject& parent = w.createObject("Panel");
        auto& b = w.createObject("Quit", &parent).addComponent<Button>();
        // Both kinds of listener are attached, so an empty journal shows that neither ran.
        b.clickCalls = {{target.object(), "Ping"}};
        b.onClick.addListener([&j] { j.push_back("code"); });
        c.block(b);
        // Cleared after block() rather than before, so that anything written while the button was
        // being switched off does not count as a click.
        j.clear();
        b.click();
        EXPECT_TRUE(j.empty());
        EXPECT_FALSE(b.isInteractable());
    }
}

TEST_F(ButtonClick, RemovedListenersNoLongerRun) {
    // Leaves only the code listeners, so the journal shows just the ones added here.
    button->clickCalls.clear();
    const auto first = button->onClick.addListener(note("1"));
    const auto second = button->onClick.addListener(note("2"));
    button->onClick.addListener(note("3"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(button->onClick.removeListener(second));
    // The id is spent after the first removal, so a second try reports false and leaves the others
    // in place.
    EXPECT_FALSE(button->onClick.removeListener(second));
    journal.clear();
    button->click();
    EXPECT_EQ(journal, (Journal{"1", "3"}));

    button->onClick.removeAllListeners();
    journal.clear();
    button->click();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonClick, ListenersChangedDuringAClickTakeEffectAtOnceForRemovalsAndNextTimeForAdditions) {
    button->clickCalls.clear();
    // Declared ahead of the first listener, which captures it by reference. It gets its real id
    // only once the second listener has been added.
    mw::Listeners<>::Id later = 0;
    button->onClick.addListener([&] {
        journal.push_back("first");
        // The first click removes "removed" before its turn comes, and "added" waits for the next
        // click. On the second click this id is already gone, and the further "added" put in then
        // does not run yet, so the journal holds it only once.
        button->onClick.removeListener(later);
        button->onClick.addListener(note("added"));
    });
    later = button->onClick.addListener(note("removed"));
    journal.clear();
    button->click();
    EXPECT_EQ(journal, (Journal{"first"}));
    journal.clear();
    button->click();
    EXPECT_EQ(journal, (Journal{"first", "added"}));
}

TEST_F(ButtonClick, AnEmptyFunctionIsNotAdded) {
    // An id of 0 tells the caller that nothing was added.
    EXPECT_EQ(button->onClick.addListener({}), 0u);
    EXPECT_EQ(button->onClick.count(), 0u);
    button->click(); // would throw if the empty function had been kept
}

TEST_F(ButtonClick, SceneListenerThatCannotRunIsReportedAndTheRestStillRun) {
    mw::SceneObject& plain = world.createObject("Menu");
    mw::SceneObject& gone = world.createObject("Gone");
    // Two calls that cannot run, then a copy of the old first call, taken before the assignment
    // replaces the list. It stands last so that its "a.Ping" proves the click went on past both
    // failures.
    button->clickCalls = {{plain, "StartGame"}, {gone, "Ping"}, button->clickCalls[0]};
    gone.destroy();
    // Lets the destruction take effect, so the second call's target is gone by the time of the
    // click.
    world.frame(0.01);
    button->onClick.addListener(note("code"));
    journal.clear();
    mw::LogCapture log;
    button->click();
    EXPECT_EQ(journal, (Journal{"a.Ping", "code"}));
    ASSERT_EQ(log.lines().size(), 2u);
    // "Menu" exists but has no recorder, so it is the operation that is missing. The index in the
    // message is the call's place in the list.
    EXPECT_EQ(log.lines()[0], "Button on 'Play': onClick[0] 'StartGame': nothing on 'Menu' has that operation");
    EXPECT_EQ(log.lines()[1],
              "Button on 'Play': onClick[1] 'Ping' has no target object (it is gone or was never set)");
}

// A scene file lists a button's calls as {"target", "op"} entries; the loader checks both.
class ButtonScene : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        // The scene text names "Recorder" as a component, so the loader must be able to make one
        // by that name.
        mw::ComponentRegistry::instance().add<mwtest::Recorder>();
    }

    // Puts the given JSON array in as the button's "onClick", next to a "Menu" object that can
    // serve as its target.
    static std::string scene(const std::string& calls) {
        return R"({"objects": [
          {"name": "Menu", "components": {"Recorder": {}}},
          {"name": "Play", "components": {"Button": {"onClick": )" + calls + R"(}}}
        ]})";
    }

    bool load(const std::string& calls, std::string& error) {
        content = std::make_unique<mw::MemoryContent>(std::map<std::string, std::string>{{"Menu", scene(calls)}},
                                                      std::map<std::string, std::string>{});
        world.addContentSource(*content);
        return world.loadSceneNow("Menu", &error);
    }

    std::unique_ptr<mw::MemoryContent> content;
    Journal journal;
    mw::World world;
};

TEST_F(ButtonScene, RunsTheCallsTheFileLists) {
    std::string error;
    ASSERT_TRUE(load(R"([{"target": "Menu", "op": "Ping"}, {"target": "Menu", "op": "Pong"}])", error)) << error;
    auto* recorder = world.find("Menu")->getComponent<mwtest::Recorder>();
    // The recorder was made by the loader, so it is given its journal and label only now, before
    // the click writes to them.
    recorder->journal = &journal;
    recorder->label = "menu";
    world.find("Play")->getComponent<Button>()->click();
    EXPECT_EQ(journal, (Journal{"menu.Ping", "menu.Pong"}));
}

TEST_F(ButtonScene, RefusesACallThatCouldNeverRun) {
    struct Case {
        const char* calls;
        const char* says;
    };
    // Each entry spoils one thing: an unknown operation, an unknown target, a missing "op" and a
    // key that does not belong.
    const Case cases[] = {
        {R"([{"target": "Menu", "op": "StartGame"}])",
         R"(field "onClick", element 0, "op": "Menu" has nothing with an operation "StartGame")"},
        {R"([{"target": "Nope", "op": "Ping"}])", R"(field "onClick", element 0, "target": no object "Nope")"},
        {R"([{"target": "Menu"}])", R"(field "onClick", element 0: expected an operation call {"target": )"},
        {R"([{"target": "Menu", "op": "Ping", "delay": 1}])", R"(field "onClick", element 0: expected an operation)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        std::string error;
        EXPECT_FALSE(load(c.calls, error));
        // The expected text is only a part of the message, so it is searched for rather than
        // compared whole.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
