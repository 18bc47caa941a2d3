/*
 * Builds a full-screen house ad and runs it from elapsed time. showHouseAd() lays out the card,
 * countdown and two hidden buttons, and hands them to a player component on the root object. The
 * player's update() swaps the countdown for Skip and then Close as time passes; the buttons and
 * dismiss() both end in finish(), which reports once and destroys the overlay. Every listener call
 * goes through tell(), which queues it against the listener's owner.
 */
#include "platform/sdk/HouseAdOverlay.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/Overlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace mw {

namespace {

constexpr Color kShade{0.02f, 0.04f, 0.05f, 0.9f};
constexpr Color kCard{0.98f, 0.93f, 0.78f, 1};
constexpr Color kArt{0.93f, 0.55f, 0.2f, 1};
constexpr Color kInk{0.25f, 0.16f, 0.08f, 1};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1};

class HouseAdPlayer final : public Overlay {
public:
    AdsShowListener* listener = nullptr;
    ObjectRef owner;
    std::string unitId;
    ComponentRef<Text> countdown;
    ObjectRef skip, close;

    void update() override {
        elapsed_ += world().time().unscaledDeltaTime;
        // Summed frame times can land a hair short of a limit, as ten steps of 0.1 add up to
        // slightly under 1; the 1e-9 lets that frame count.
        const bool played = elapsed_ + 1e-9 >= LocalAdvertising::kLength;
        const bool skippable = elapsed_ + 1e-9 >= LocalAdvertising::kSkipAfter;
        // Rounds up, so 2.3 seconds left reads "Skip in 3" and the text does not reach 0 while
        // waiting.
        if (countdown && !skippable)
            countdown->text = "Skip in " + std::to_string(static_cast<int>(std::ceil(LocalAdvertising::kSkipAfter - elapsed_)));
        offer(skip, skippable && !played);
        offer(close, played);
        if (countdown) countdown->object().setActive(!skippable);
    }

    // Applies the same time limits as the buttons. Before skipping is allowed it does nothing, yet
    // still returns true.
    bool dismiss() override {
        if (elapsed_ + 1e-9 >= LocalAdvertising::kLength)
            finish(AdsShowCompletionState::Completed);
        else if (elapsed_ + 1e-9 >= LocalAdvertising::kSkipAfter)
            finish(AdsShowCompletionState::Skipped);
        return true;
    }

    void finish(AdsShowCompletionState state) {
        // A button press and dismiss() can both arrive before the object is gone; the flag keeps
        // the listener to one completion.
        if (finished_) return;
        finished_ = true;
        tell([state](AdsShowListener& l, const std::string& unit) { l.onShowComplete(unit, state); });
        object().destroy();
    }

    template <class F> void tell(F call) {
        // The closure copies the listener pointer and the unit id instead of capturing the player,
        // so a queued call still works after finish() has destroyed the overlay.
        AdsShowListener* to = listener;
        world().after(0, [to, call, unit = unitId] { call(*to, unit); }, owner);
    }

private:
    // Shows the button when it is its time, and makes it the selection, so Enter presses it.
    void offer(const ObjectRef& button, bool on) {
        // update() calls this every frame. Returning when nothing changes means the button is
        // selected only as it appears, without taking the selection back afterwards.
        if (!button || button->activeSelf() == on) return;
        button->setActive(on);
        if (on)
            if (EventSystem* events = EventSystem::current(world())) events->select(button);
    }

    double elapsed_ = 0;
    bool finished_ = false;
};

} // namespace

ObjectRef showHouseAd(World& world, const HouseAd& ad, bool testMode, const std::string& unitId,
                      AdsShowListener& listener, ObjectRef owner) {
    World::BuildScope scope(world);
    SceneObject& root = overlay::backdrop(world, "HouseAdOverlay", kShade);
    auto& player = root.addComponent<HouseAdPlayer>();
    player.listener = &listener;
    player.owner = owner;
    player.unitId = unitId;

    SceneObject& card = overlay::panel(world, root, "Card", "center", {0, 20}, {310, 470}, kCard);
    // Makes the whole card clickable. A click is reported but does not end the ad, and each
    // further click is reported again.
    auto& cardButton = card.addComponent<Button>();
    cardButton.colour = {1, 1, 1, 1};
    overlay::label(world, card, "Tag", "topLeft", {14, -10}, {200, 24}, testMode ? "TEST AD" : "AD", 16, kInk, "left");
    SceneObject& art = overlay::panel(world, card, "Art", "top", {0, -44}, {280, 190}, kArt);
    overlay::label(world, art, "Headline", "center", {0, 0}, {260, 170}, ad.headline, 32, {1, 1, 1, 1}, "center");
    overlay::label(world, card, "Body", "top", {0, -250}, {280, 120}, ad.body, 20, kInk, "center");

    player.countdown = &overlay::label(world, root, "Countdown", "center", {0, -250}, {200, 50}, "", 22,
                                       {0.9f, 0.9f, 0.9f, 1}, "center");
    Button& skip = overlay::button(world, root, "Btn_AdSkip", "center", {0, -250}, {200, 52}, "Skip", kButton);
    Button& close = overlay::button(world, root, "Btn_AdClose", "center", {0, -250}, {200, 52}, "Close", kButton);
    // Both start inactive so that offer() sees a change when their time comes and selects them.
    // They share the countdown's position.
    skip.object().setActive(false);
    close.object().setActive(false);
    player.skip = skip.object();
    player.close = close.object();

    // The raw pointer is valid only while the root object lives, so each handler tests the
    // captured reference before using it.
    HouseAdPlayer* p = &player;
    ObjectRef playerObject = root;
    cardButton.onClick.addListener([p, playerObject] {
        if (playerObject) p->tell([](AdsShowListener& l, const std::string& unit) { l.onShowClick(unit); });
    });
    skip.onClick.addListener([p, playerObject] {
        if (playerObject) p->finish(AdsShowCompletionState::Skipped);
    });
    close.onClick.addListener([p, playerObject] {
        if (playerObject) p->finish(AdsShowCompletionState::Completed);
    });
    player.tell([](AdsShowListener& l, const std::string& unit) { l.onShowStart(unit); });
    return root;
}

} // namespace mw
