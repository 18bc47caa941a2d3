#pragma once
// The frog figure that sits in a filled goal slot. The stage manager has not yet counted the
// goal it stands for when this starts, so the count it reads is the goals filled before:
// the figures of a stage's first two goals spin in, later ones simply appear.
#include "platform/core/Component.h"

namespace game {

class GoalFrg final : public mw::Behaviour {
public:
    void start() override;
};

} // namespace game
