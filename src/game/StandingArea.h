#pragma once
// Something the frog stands on that it can also miss: a river object's standing area, from
// its low-z end to its high-z end. The frog reads only this, so it never includes the river
// objects it lands on (RvrObj is one).
#include "platform/core/Component.h"
#include "platform/core/Handles.h"

namespace game {

class StandingArea : public mw::Behaviour {
public:
    // The low-z and high-z ends; an end left unset can't be missed.
    mw::ObjectRef LH_Edge;
    mw::ObjectRef RH_Edge;
};

} // namespace game
