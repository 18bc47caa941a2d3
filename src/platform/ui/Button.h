#pragma once
// A clickable element. Listeners come from two places: the scene file binds operations of
// behaviours by name (target object i runs operation i), and code adds functions. A click
// runs the scene's listeners first, then the code's, each in order.
//
// Selection (a menu cursor moving onto the button) fires the select listeners the same way;
// the EventSystem does that when it selects the button's object.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Tintable.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Listeners.h"

namespace mw {

class Button : public Component, public Tintable {
public:
    bool interactable = true;
    Color colour; // the normal colour of the button's graphic
    std::vector<ObjectRef> onClickTargets;
    std::vector<std::string> onClickOps;
    std::vector<ObjectRef> onSelectTargets;
    std::vector<std::string> onSelectOps;

    Listeners<> onClick;
    Listeners<> onSelect;

    static void bind(Fields<Button>& f) {
        f.field("interactable", &Button::interactable)
            .field("colour", &Button::colour)
            .field("onClickTargets", &Button::onClickTargets)
            .field("onClickOps", &Button::onClickOps)
            .field("onSelectTargets", &Button::onSelectTargets)
            .field("onSelectOps", &Button::onSelectOps);
    }

    // Interactable, active and enabled, and under no group that forbids interaction.
    bool isInteractable() const;
    // Runs the click listeners, when the button is interactable; otherwise nothing happens.
    void click();
    // Runs the select listeners, when the button is active and enabled.
    void notifySelected();

    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }

    // Target and operation lists of different lengths are reported here; the unmatched
    // entries are ignored.
    void awake() override;
};

} // namespace mw
