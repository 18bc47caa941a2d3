// Selection: one selected object, and its button hears that it was selected.
#include <gtest/gtest.h>

#include "platform/app/EngineComponents.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "support/Recorder.h"

namespace {

using mw::Button;
using mw::EventSystem;
using mwtest::Journal;

// Two event systems and two buttons. "Play" has both a scene call and a code listener for
// selection, "Quit" only a code listener, and all of them write to one journal.
class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        // Made first and left untagged, so taking the first event system found would give the
        // wrong one.
        world.createObject("Stray").addComponent<EventSystem>();
        mw::SceneObject& es = world.createObject("EventSystem");
        es.setTag("EventSyst");
        events = &es.addComponent<EventSystem>();
        auto& cursor = mwtest::addRecorder(world, journal, "cursor");
        play = &world.createObject("Play").addComponent<Button>();
        play->selectCalls = {{cursor.object(), "Ping"}};
        play->onSelect.addListener([this] { journal.push_back("play selected"); });
        quit = &world.createObject("Quit").addComponent<Button>();
        quit->onSelect.addListener([this] { journal.push_back("quit selected"); });
        journal.clear();
    }

    Journal journal; // outlives the world: recorders write to it as they are destroyed
    mw::World world;
    EventSystem* events = nullptr;
    Button* play = nullptr;
    Button* quit = nullptr;
};

TEST_F(Selection, CurrentIsTheOneOnTheTaggedObject) { EXPECT_EQ(EventSystem::current(world), events); }

TEST_F(Selection, SelectingAButtonFiresItsSelectListenersOnce) {
    events->select(play->object());
    EXPECT_EQ(events->selected(), mw::ObjectRef(play->object()));
    EXPECT_EQ(journal, (Journal{"cursor.Ping", "play selected"}));

    // The button is already selected, so this is no change and the journal stays at two entries.
    events->select(play->object());
    EXPECT_EQ(journal.size(), 2u);

    events->select(quit->object());
    EXPECT_EQ(journal, (Journal{"cursor.Ping", "play selected", "quit selected"}));
}

TEST_F(Selection, ClearingAndDestroyingLeaveNothingSelected) {
    events->select(play->object());
    events->clearSelection();
    EXPECT_FALSE(events->selected());

    events->select(quit->object());
    quit->object().destroy();
    // The destruction takes effect with the frame, after which the selection must read as empty
    // without anyone clearing it.
    world.frame(0.01);
    EXPECT_FALSE(events->selected());

    // After a clear the same button can be selected again, and is heard again.
    events->select(play->object());
    events->clearSelection();
    // Drops the entries of the earlier selections, so only the last one is compared.
    journal.clear();
    events->select(play->object());
    EXPECT_EQ(journal, (Journal{"cursor.Ping", "play selected"}));
}

TEST_F(Selection, AnInactiveButtonIsSelectedSilently) {
    quit->object().setActive(false);
    events->select(quit->object());
    // The selection itself is still recorded. Only the listeners stay quiet while the object is
    // inactive.
    EXPECT_EQ(events->selected(), mw::ObjectRef(quit->object()));
    EXPECT_TRUE(journal.empty());
}

} // namespace
