#pragma once
// Where input actions (from the keyboard, the pointer, or a headless --input file) go. The
// parts of the game that own an action register for it; an action nobody has claimed is
// logged once, naming what it needs.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/app/InputScript.h"

namespace mw {

class Actions {
public:
    using Handler = std::function<void(const InputAction&)>;
    void on(const std::string& action, Handler handler) { handlers_[action] = std::move(handler); }
    void dispatch(const InputAction& action);

private:
    std::map<std::string, Handler> handlers_;
    std::set<std::string> reported_;
};

} // namespace mw
