#pragma once
// The camera that follows the frog. For now only the flag through which the stage manager
// tells it that another frog is coming; the camera's follow arrives with the frog's code.
#include "platform/core/Component.h"

namespace game {

class CmFllw final : public mw::Behaviour {
public:
    // Raised by the stage manager when a death or a goal will be followed by a new frog;
    // the camera consumes it to look for that frog.
    static inline bool fndNewFrg = false;
};

} // namespace game
