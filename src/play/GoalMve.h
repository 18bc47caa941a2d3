#pragma once
// A goal object that glides 12 units along its own z and back, every 8 s, for as long as it
// lives.
#include "platform/core/Component.h"

namespace game {

class GoalMve final : public mw::Behaviour {
public:
    void start() override;
};

} // namespace game
