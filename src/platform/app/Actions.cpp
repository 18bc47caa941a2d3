/*
 * Sends each input action to the handler registered under its name, or else logs what that action
 * needs.
 */
#include "platform/app/Actions.h"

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

void Actions::dispatch(const InputAction& action) {
    auto it = handlers_.find(action.action);
    if (it != handlers_.end()) {
        it->second(action);
        return;
    }
    // insert gives true only for a name not yet in the set, so a repeated action doesn't fill the
    // log.
    if (reported_.insert(action.action).second)
        logLine("input: '" + action.action + "' needs " + whatItNeeds(action.action) + ", which this build does not have yet");
}

} // namespace mw
