#pragma once
// The road's pick-up spots. For now only the flag through which the stage manager asks for a
// new roll of the pick-ups; the road behaviour that consumes it arrives with the stage world.
#include "platform/core/Component.h"

namespace game {

class RoadStr final : public mw::Behaviour {
public:
    // Raised by the stage manager after a goal that leaves goals open; the road's pick-up
    // re-roll consumes it.
    static inline bool restStrs = false;
};

} // namespace game
