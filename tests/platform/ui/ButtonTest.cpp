// Clicks: which listeners run, in what order, and when a button refuses to click.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/PresentationComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Recorder.h"

namespace {

using mw::Button;
using mwtest::Journal;

class ButtonClick : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerPresentationComponents();
        auto& a = mwtest::addRecorder(world, journal, "a");
        auto& b = mwtest::addRecorder(world, journal, "b");
        mw::World::BuildScope scope(world);
        mw::SceneObject& panel = world.createObject("Panel");
        mw::SceneObject& o = world.createObject("Play", &panel);
        button = &o.addComponent<Button>();
        button->onClickTargets = {a.object(), b.object()};
        button->onClickOps = {"Ping", "Pong"};
    }

    std::function<void()> note(const std::string& what) {
        return [this, what] { journal.push_back(what); };
    }

    Journal journal; // outlives the world: recorders write to it as they are destroyed
    mw::World world;
    Button* button = nullptr;
};

TEST_F(ButtonClick, RunsSceneListenersThenCodeListenersInOrder) {
    button->onClick.addListener(note("code1"));
    button->onClick.addListener(note("code2"));
    journal.clear();
    button->click();
    EXPECT_EQ(journal, (Journal{"a.Ping", "b.Pong", "code1", "code2"}));
}

TEST_F(ButtonClick, DoesNothingWhenItCannotBeInteractedWith) {
    struct Case {
        const char* why;
        std::function<void(Button&)> block;
    };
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
        mw::World w;
        auto& target = mwtest::addRecorder(w, j, "t");
        mw::SceneObject& parent = w.createObject("Panel");
        auto& b = w.createObject("Quit", &parent).addComponent<Button>();
        b.onClickTargets = {target.object()};
        b.onClickOps = {"Ping"};
        b.onClick.addListener([&j] { j.push_back("code"); });
        c.block(b);
        j.clear();
        b.click();
        EXPECT_TRUE(j.empty());
        EXPECT_FALSE(b.isInteractable());
    }
}

TEST_F(ButtonClick, RemovedListenersNoLongerRun) {
    button->onClickOps.clear();
    button->onClickTargets.clear();
    const auto first = button->onClick.addListener(note("1"));
    const auto second = button->onClick.addListener(note("2"));
    button->onClick.addListener(note("3"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(button->onClick.removeListener(second));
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
    button->onClickOps.clear();
    button->onClickTargets.clear();
    mw::Listeners<>::Id later = 0;
    button->onClick.addListener([&] {
        journal.push_back("first");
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
    EXPECT_EQ(button->onClick.addListener({}), 0u);
    EXPECT_EQ(button->onClick.count(), 0u);
    button->click(); // would throw if the empty function had been kept
}

TEST_F(ButtonClick, SceneListenerThatCannotRunIsReportedAndTheRestStillRun) {
    mw::SceneObject& plain = world.createObject("Menu");
    mw::SceneObject& gone = world.createObject("Gone");
    button->onClickTargets = {plain, gone, button->onClickTargets[0]};
    button->onClickOps = {"StartGame", "Ping", "Ping"};
    gone.destroy();
    world.frame(0.01);
    button->onClick.addListener(note("code"));
    journal.clear();
    mw::LogCapture log;
    button->click();
    EXPECT_EQ(journal, (Journal{"a.Ping", "code"}));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "Button on 'Play': onClickOps[0] 'StartGame': nothing on 'Menu' has that operation");
    EXPECT_EQ(log.lines()[1],
              "Button on 'Play': onClickOps[1] 'Ping' has no target object (it is gone or was never set)");
}

TEST(ButtonScene, MismatchedTargetAndOperationListsAreReportedWhenTheButtonWakes) {
    mw::registerPresentationComponents();
    mw::World world;
    mw::LogCapture log;
    {
        mw::World::BuildScope scope(world);
        auto& b = world.createObject("Options").addComponent<Button>();
        b.onSelectTargets = {world.createObject("Cursor")};
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Button on 'Options': onSelectTargets has 1 entries but onSelectOps has 0; the "
                              "unmatched ones are ignored");
}

} // namespace
