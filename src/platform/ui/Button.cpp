#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PresentationChecks.h"
#include "platform/ui/CanvasGroup.h"

namespace mw {

namespace {

// Runs operation i on the first component of target i that has it.
void runSceneListeners(const Button& button, const std::vector<ObjectRef>& targets,
                       const std::vector<std::string>& ops, const char* opsField) {
    const std::size_t count = std::min(targets.size(), ops.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string entry = std::string(opsField) + "[" + std::to_string(i) + "] '" + ops[i] + "'";
        SceneObject* target = targets[i].get();
        if (!target) {
            logLine(presentation::where(button) + ": " + entry + " has no target object (it is gone or was never set)");
            continue;
        }
        bool ran = false;
        for (Component* c : target->getComponents<Component>()) {
            const auto it = c->type().operations.find(ops[i]);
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

void checkPairs(const Button& button, std::size_t targets, std::size_t ops, const char* targetsField,
                const char* opsField) {
    if (targets == ops) return;
    logLine(presentation::where(button) + ": " + targetsField + " has " + std::to_string(targets) + " entries but " +
            opsField + " has " + std::to_string(ops) + "; the unmatched ones are ignored");
}

} // namespace

bool Button::isInteractable() const { return interactable && isActiveAndEnabled() && groupsAllowInteraction(object()); }

void Button::click() {
    if (!isInteractable()) return;
    runSceneListeners(*this, onClickTargets, onClickOps, "onClickOps");
    onClick.invoke();
}

void Button::notifySelected() {
    if (!isActiveAndEnabled()) return;
    runSceneListeners(*this, onSelectTargets, onSelectOps, "onSelectOps");
    onSelect.invoke();
}

void Button::awake() {
    checkPairs(*this, onClickTargets.size(), onClickOps.size(), "onClickTargets", "onClickOps");
    checkPairs(*this, onSelectTargets.size(), onSelectOps.size(), "onSelectTargets", "onSelectOps");
}

} // namespace mw
