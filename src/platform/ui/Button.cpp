/*
 * Guards and runs a button's listeners: a click needs isInteractable(), while selection asks only
 * for active and enabled, so a locked button still hears it.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SceneCalls.h"

namespace mw {

bool Button::isInteractable() const { return interactable && isActiveAndEnabled() && groupsAllowInteraction(object()); }

void Button::click() {
    if (!isInteractable()) return;
    runSceneCalls(*this, clickCalls, "onClick");
    onClick.invoke();
}

void Button::notifySelected() {
    if (!isActiveAndEnabled()) return;
    runSceneCalls(*this, selectCalls, "onSelect");
    onSelect.invoke();
}

} // namespace mw
