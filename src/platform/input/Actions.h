#pragma once
// Where input actions (from the keyboard, the pointer, or a headless --input file) go. The
// parts of the game that own an action register for it. A handler returns whether it took the
// action: the direction keys press the direction buttons in a stage, and when no stage takes
// them they move the menu selection instead. An action nobody takes is logged once, naming
// what it needs.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/input/InputScript.h"

namespace mw {

class Actions {
public:
    using Handler = std::function<bool(const InputAction&)>;
    void on(const std::string& action, Handler handler) { handlers_[action] = std::move(handler); }
    // True when a handler took it.
    bool tryDispatch(const InputAction& action);
    // As tryDispatch, and an action nobody took is logged (once per action).
    bool dispatch(const InputAction& action);

private:
    std::map<std::string, Handler> handlers_;
    std::set<std::string> reported_;
};

} // namespace mw
