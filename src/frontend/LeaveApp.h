#pragma once
// The quit button: asks the platform to end the application.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class LeaveApp final : public mw::Behaviour {
public:
    static void bind(mw::Fields<LeaveApp>& f) { f.op("leave", &LeaveApp::leave); }
    void leave();
};

} // namespace game
