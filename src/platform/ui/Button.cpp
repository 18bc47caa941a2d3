#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PresentationChecks.h"
#include "platform/ui/CanvasGroup.h"

namespace mw {

namespace {

// Runs each call on the first component of its target that has the operation. The loader
// has checked both when the scene was read; a target may have gone since.
void runSceneCalls(const Button& button, const std::vector<OperationCall>& calls, const char* field) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const OperationCall& call = calls[i];
        const std::string entry = std::string(field) + "[" + std::to_string(i) + "] '" + call.op + "'";
        SceneObject* target = call.target.get();
        if (!target) {
            logLine(presentation::where(button) + ": " + entry + " has no target object (it is gone or was never set)");
            continue;
        }
        bool ran = false;
        for (Component* c : target->getComponents<Component>()) {
            const auto it = c->type().operations.find(call.op);
            if (it == c->type().operations.end()) continue;
            it->second(*c);
            ran = true;
            break;
        }
        if (!ran)
            logLine(presentation::where(button) + ": " + entry + ": nothing on '" + target->name() +
                    "' has that operation");
    }
}

} // namespace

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
