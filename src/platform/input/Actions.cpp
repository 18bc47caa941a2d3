/*
 * Looks up the one handler registered for an action's name, and reports a name that nobody takes
 * only the first time.
 */
#include "platform/input/Actions.h"

#include "platform/core/Log.h"

namespace mw {

namespace {
const char* whatItNeeds(const std::string& action) {
    if (action == "forward" || action == "back" || action == "left" || action == "right")
        return "the on-screen direction buttons";
    if (action == "pause") return "the pause button";
    return "the interface toolkit";
}
} // namespace

bool Actions::tryDispatch(const InputAction& action) {
    auto it = handlers_.find(action.action);
    return it != handlers_.end() && it->second(action);
}

bool Actions::dispatch(const InputAction& action) {
    if (tryDispatch(action)) return true;
    // insert yields true only for a name not yet in the set, so repeats of an untaken action stay
    // silent.
    if (reported_.insert(action.action).second)
        logLine("input: nothing took '" + action.action + "'; it needs " + whatItNeeds(action.action));
    return false;
}

} // namespace mw
