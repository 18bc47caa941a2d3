#pragma once
// An aeroplane's propeller (40 turns a second) and its slow rocking about its roll axis, 0.05
// degrees per frame tick, turning the other way every 5 s; or, marked as a windmill, a rotor
// turning once a second and no rocking.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class PlaneMgr final : public mw::Behaviour {
public:
    mw::ObjectRef Propel;
    bool isRotingLft = false; // rolls by +0.05 degrees a frame tick; false by -0.05
    float tmr = 0;
    bool iswindm = false;

    static void bind(mw::Fields<PlaneMgr>& f) {
        f.field("Propel", &PlaneMgr::Propel).field("iswindm", &PlaneMgr::iswindm);
    }

    void start() override;
    void update() override;
};

} // namespace game
