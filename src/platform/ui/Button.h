#pragma once
// A clickable element. Listeners come from two places: the scene file lists calls of
// behaviours' operations by name ({"target": "Path", "op": "Name"}), and code adds functions.
// A click runs the scene's calls first, then the code's listeners, each in order.
//
// Selection (a menu cursor moving onto the button) fires the select listeners the same way;
// the EventSystem does that when it selects the button's object.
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
    std::vector<OperationCall> clickCalls;
    std::vector<OperationCall> selectCalls;

    Listeners<> onClick;
    Listeners<> onSelect;

    static void bind(Fields<Button>& f) {
        f.field("interactable", &Button::interactable)
            .field("colour", &Button::colour)
            .field("onClick", &Button::clickCalls)
            .field("onSelect", &Button::selectCalls);
    }

    // Interactable, active and enabled, and under no group that forbids interaction.
    bool isInteractable() const;
    // Runs the click listeners, when the button is interactable; otherwise nothing happens.
    void click();
    // Runs the select listeners, when the button is active and enabled.
    void notifySelected();

    Color tint() const override { return colour; }
    void setTint(const Color& c) override { colour = c; }
};

} // namespace mw
