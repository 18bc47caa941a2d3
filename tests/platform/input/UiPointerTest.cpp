// The pointer: presses and releases click buttons, presses on sliders drag them, each finger on
// its own, and the topmost element that catches the pointer takes it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiKit.h"
#include "platform/input/Actions.h"
#include "platform/input/UiInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiHit.h"

namespace {

using mw::Button;
using mw::InputEvents;
using mw::Vec2;
using uitest::addElement;
using uitest::down;
using uitest::move;
using uitest::up;

// Play spans x 590..690, y 340..380; Options sits just below it, spanning y 280..320.
constexpr Vec2 kOnPlay{640, 360};
// One unit inside Play's top right corner (690, 380), so the test does not depend on whether the
// border itself counts as a hit.
constexpr Vec2 kPlayEdge{689, 379};
// The centre of Options. The strip between the two buttons, y 320 to 340, belongs to neither.
constexpr Vec2 kOnOptions{640, 300};
constexpr Vec2 kNowhere{100, 100};

// The initialisers rely on the order of declaration: `world` has to come before `panel`, and
// `panel` before the buttons made under it. The shared parent lets a CanvasGroup on `panel` govern
// both buttons.
struct Menu {
    mw::World world;
    mw::Actions actions;
    mw::SceneObject& panel = world.createObject("Panel");
    Button& play = addElement<Button>(world, "Play", kOnPlay, {100, 40}, &panel);
    Button& options = addElement<Button>(world, "Options", kOnOptions, {100, 40}, &panel);
    int playClicks = 0, optionsClicks = 0;

    // The listeners hold `this`, so a Menu must not be copied or moved once built.
    Menu() {
        play.onClick.addListener([this] { ++playClicks; });
        options.onClick.addListener([this] { ++optionsClicks; });
    }
    // The UiInput obtained for a world remembers its presses between calls, so a test may send the
    // press and the release in separate batches and change something in between.
    void send(const InputEvents& events) { mw::UiInput::of(world).handle(events, actions); }
};

TEST(UiPointer, APressAndReleaseOverTheSameButtonClicksIt) {
    struct Case {
        const char* what;
        InputEvents events;
        std::function<void(Menu&)> setUp;
        int playClicks;
    };
    // A click needs the press and the release on the same button. Wandering off costs nothing if
    // the pointer is back before the release, whereas losing focus drops the press, so the later
    // release over Play counts for nothing.
    const Case cases[] = {
        {"press and release inside", {down(kOnPlay), up(kOnPlay)}, {}, 1},
        {"on the very edge", {down(kPlayEdge), up(kPlayEdge)}, {}, 1},
        {"moved inside before release", {down(kOnPlay), move(kPlayEdge), up(kPlayEdge)}, {}, 1},
        {"moved off and back before release", {down(kOnPlay), move(kNowhere), move(kOnPlay), up(kOnPlay)}, {}, 1},
        {"a press is not a click", {down(kOnPlay)}, {}, 0},
        {"pressed outside, released inside", {down(kNowhere), up(kOnPlay)}, {}, 0},
        {"released off the button", {down(kOnPlay), move(kNowhere), up(kNowhere)}, {}, 0},
        {"released on the next button", {down(kOnPlay), up(kOnOptions)}, {}, 0},
        {"two clicks", {down(kOnPlay), up(kOnPlay), down(kOnPlay), up(kOnPlay)}, {}, 2},
        {"not interactable", {down(kOnPlay), up(kOnPlay)}, [](Menu& m) { m.play.interactable = false; }, 0},
        {"component disabled", {down(kOnPlay), up(kOnPlay)}, [](Menu& m) { m.play.setEnabled(false); }, 0},
        {"object hidden", {down(kOnPlay), up(kOnPlay)}, [](Menu& m) { m.play.object().setActive(false); }, 0},
        {"under a group that forbids interaction",
         {down(kOnPlay), up(kOnPlay)},
         [](Menu& m) { m.panel.addComponent<mw::CanvasGroup>().interactable = false; },
         0},
        {"under a group that lets the pointer through",
         {down(kOnPlay), up(kOnPlay)},
         [](Menu& m) { m.panel.addComponent<mw::CanvasGroup>().blocksRaycasts = false; },
         0},
        {"under a disabled group that would forbid it",
         {down(kOnPlay), up(kOnPlay)},
         [](Menu& m) {
             // The same setting on an enabled group gives 0 clicks in an earlier row; disabling
             // the group has to cancel its effect, so this row expects 1.
             auto& group = m.panel.addComponent<mw::CanvasGroup>();
             group.interactable = false;
             group.setEnabled(false);
         },
         1},
        {"the window lost focus while held",
         {down(kOnPlay), uitest::plain(mw::InputEvent::Type::FocusLost), up(kOnPlay)},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu;
        if (c.setUp) c.setUp(menu);
        menu.send(c.events);
        EXPECT_EQ(menu.playClicks, c.playClicks);
        // Options must stay silent in each row, also in the one where Play's press is released
        // over it.
        EXPECT_EQ(menu.optionsClicks, 0);
    }
}

// The flag changes after the press was accepted, so the release has to ask again whether the
// button can be pressed; a check made only on the way down would count a click here.
TEST(UiPointer, AButtonMadeUnpressableWhileHeldDoesNotClickOnRelease) {
    Menu menu;
    menu.send({down(kOnPlay)});
    menu.play.interactable = false;
    menu.send({up(kOnPlay)});
    EXPECT_EQ(menu.playClicks, 0);
}

TEST(UiPointer, TheTopmostOfOverlappingElementsTakesThePress) {
    struct Case {
        const char* what;
        std::function<void(Button& top, mw::SceneObject& topPanel)> setUp;
        int bottomClicks, topClicks;
    };
    // Where both counts are 0, the top element has taken the pointer without clicking and nothing
    // reaches the one beneath. Turning blocksRaycasts off, or hiding the button, lets the press
    // through to Bottom.
    const Case cases[] = {
        {"the later one is on top", {}, 0, 1},
        {"one that cannot be pressed still covers what is beneath",
         [](Button& b, mw::SceneObject&) { b.interactable = false; },
         0, 0},
        {"a group on top that forbids interaction still covers",
         [](Button&, mw::SceneObject& p) { p.addComponent<mw::CanvasGroup>().interactable = false; },
         0, 0},
        {"a group on top that lets the pointer through",
         [](Button&, mw::SceneObject& p) { p.addComponent<mw::CanvasGroup>().blocksRaycasts = false; },
         1, 0},
        {"a hidden one covers nothing", [](Button& b, mw::SceneObject&) { b.object().setActive(false); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mw::World world;
        mw::Actions actions;
        // Bottom covers 300..500 on both axes and Top 350..550, so the press at (420, 420) lies
        // inside both.
        Button& bottom = addElement<Button>(world, "Bottom", {400, 400}, {200, 200});
        // A parent of its own lets a CanvasGroup affect Top and leave Bottom alone.
        mw::SceneObject& popup = world.createObject("Popup");
        Button& top = addElement<Button>(world, "Top", {450, 450}, {200, 200}, &popup);
        int bottomClicks = 0, topClicks = 0;
        bottom.onClick.addListener([&] { ++bottomClicks; });
        top.onClick.addListener([&] { ++topClicks; });
        if (c.setUp) c.setUp(top, popup);
        mw::UiInput::of(world).handle({down({420, 420}), up({420, 420})}, actions);
        EXPECT_EQ(bottomClicks, c.bottomClicks);
        EXPECT_EQ(topClicks, c.topClicks);
    }
}

TEST(UiPointer, DrawOrderFollowsTheHierarchyNotCreationOrder) {
    // The popup's child is made before the button, yet drawn after it: the popup root comes first.
    mw::World world;
    mw::Actions actions;
    mw::SceneObject& popup = world.createObject("Popup");
    mw::SceneObject& menu = world.createObject("Menu");
    // Both buttons fill the same rectangle, so position cannot settle who gets the press. Going by
    // creation, Late, made second, would win.
    Button& early = addElement<Button>(world, "Early", {400, 400}, {200, 200}, &menu);
    Button& late = addElement<Button>(world, "Late", {400, 400}, {200, 200}, &popup);
    int earlyClicks = 0, lateClicks = 0;
    early.onClick.addListener([&] { ++earlyClicks; });
    late.onClick.addListener([&] { ++lateClicks; });
    mw::UiInput::of(world).handle({down({400, 400}), up({400, 400})}, actions);
    EXPECT_EQ(earlyClicks, 1) << "Menu is drawn after Popup, so its button is on top";
    EXPECT_EQ(lateClicks, 0);
}

TEST(UiPointer, EachFingerPressesOnItsOwn) {
    Menu menu;
    // Finger 1 on Play, finger 2 on Options, the mouse elsewhere; they let go out of order.
    menu.send({down(kOnPlay, 1), down(kOnOptions, 2), down(kNowhere, 0)});
    menu.send({up(kOnOptions, 2)});
    EXPECT_EQ(menu.optionsClicks, 1);
    EXPECT_EQ(menu.playClicks, 0) << "another finger's release is not this one's";
    menu.send({up(kOnPlay, 0)});
    EXPECT_EQ(menu.playClicks, 0) << "the mouse pressed nowhere, so its release clicks nothing";
    // Finger 1's press is still pending although two other pointers have let go since, one of them
    // right over Play.
    menu.send({up(kOnPlay, 1)});
    EXPECT_EQ(menu.playClicks, 1);

    // A finger that slides off to another button lets its press go.
    menu.send({down(kOnPlay, 3), move(kOnOptions, 3), up(kOnOptions, 3)});
    // Both counts stay at the 1 they had before: neither the button pressed nor the one released
    // on gains a click.
    EXPECT_EQ(menu.playClicks, 1);
    EXPECT_EQ(menu.optionsClicks, 1);
}

class SliderDrag : public ::testing::Test {
protected:
    // The starting value is set without notifying, so `heard` begins empty and holds only what the
    // pointer causes.
    void SetUp() override {
        music.setValueWithoutNotify(0.5f);
        music.onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }
    void send(const InputEvents& events) { mw::UiInput::of(world).handle(events, actions); }

    mw::World world;
    mw::Actions actions;
    // Spans x 100..300, y 190..210.
    mw::Slider& music = addElement<mw::Slider>(world, "Music", {200, 200}, {200, 20});
    std::vector<float> heard;
};

TEST_F(SliderDrag, TheValueFollowsThePointerAcrossTheSlider) {
    // The press alone sets the value, before there is a move: (150 - 100) / 200 = 0.25.
    send({down({150, 200})});
    EXPECT_FLOAT_EQ(music.value(), 0.25f);
    // The value is (x - 100) / 200, held to 0..1: x 250 gives 0.75, while 900 would give 4 and
    // stops at 1. The positions are chosen to give fractions that a float holds exactly, since
    // `heard` is compared exactly at the end.
    struct Step {
        float x;
        float value;
    };
    // Off the ends (and above the slider, as a finger drifts) the value stays at its limit.
    const Step steps[] = {{250, 0.75f}, {300, 1}, {900, 1}, {100, 0}, {-50, 0}, {200, 0.5f}};
    for (const Step& s : steps) {
        // y 260 is 50 above the slider's top edge; once the drag has begun, only x matters.
        send({move({s.x, 260})});
        EXPECT_FLOAT_EQ(music.value(), s.value) << "x " << s.x;
    }
    // The release moves the value too: (225 - 100) / 200 = 0.625, with no move sent to that
    // position first.
    send({up({225, 300})});
    EXPECT_FLOAT_EQ(music.value(), 0.625f) << "the release is the last position";
    // x 300 would give 1 if the drag were still running.
    send({move({300, 200})});
    EXPECT_FLOAT_EQ(music.value(), 0.625f) << "the drag ended with the release";
    // Each change was heard once; repeats at a limit were not.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1, 0, 0.5f, 0.625f}));
}

TEST_F(SliderDrag, OnlyAPressOnTheSliderStartsADrag) {
    // The press at y 240 is 30 above the slider's top edge. Moving on to the slider afterwards
    // must not start a drag late, which would have set the value to 1.
    send({down({200, 240}), move({300, 200}), up({300, 200})});
    EXPECT_FLOAT_EQ(music.value(), 0.5f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderDrag, ASliderThePlayerMayNotDragStaysPut) {
    music.interactable = false;
    // Had the slider responded, the press would have set 0.25 and the move 1, so an unchanged 0.5
    // rules out both.
    send({down({150, 200}), move({300, 200}), up({300, 200})});
    EXPECT_FLOAT_EQ(music.value(), 0.5f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderDrag, TwoFingersDragTwoSlidersAtOnce) {
    mw::Slider& effects = addElement<mw::Slider>(world, "Effects", {200, 100}, {200, 20});
    // The moves are interleaved, so each has to find its slider by pointer id: finger 1 takes
    // Music from 0.1 to 0.2 while finger 2 takes Effects from 0.9 to 0.8.
    send({down({120, 200}, 1), down({280, 100}, 2), move({140, 200}, 1), move({260, 100}, 2)});
    EXPECT_FLOAT_EQ(music.value(), 0.2f);
    EXPECT_FLOAT_EQ(effects.value(), 0.8f);
}

} // namespace

namespace {

// The object's scale grows the element about its centre, for the pointer as for drawing: a
// button scaled to nothing can't be hit, one scaled up is hit beyond its laid-out size.
TEST(UiPointer, AnElementsScaleGrowsWhereThePointerFindsIt) {
    Menu menu;
    // Asks the hit test directly, with no events sent. The point is off centre on purpose: at
    // scale 0 the button shrinks to its centre, (640, 360), and a probe exactly there would say
    // less.
    EXPECT_EQ(mw::pointerTargetAt(menu.world, {650, 365}).button, &menu.play);
    menu.play.object().setLocalScale({0, 0, 1});
    EXPECT_EQ(mw::pointerTargetAt(menu.world, {650, 365}).button, nullptr);
    // Doubled about (640, 360), Play covers 540..740 by 320..400. The first point below is 5 units
    // inside the far corner on both axes, the second 5 units outside it.
    menu.play.object().setLocalScale({2, 2, 1});
    EXPECT_EQ(mw::pointerTargetAt(menu.world, {735, 395}).button, &menu.play); // outside 590..690 x 340..380
    EXPECT_EQ(mw::pointerTargetAt(menu.world, {745, 405}).button, nullptr);
}

} // namespace
