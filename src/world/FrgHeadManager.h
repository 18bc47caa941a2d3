#pragma once
// A frog head that glances with both eyes and gulps every 2 or 3 s: the eyes move aside
// together, hold 0.2 s and come back, while the inner mouth gulps and settles at scale z -0.3.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class FrgHeadManager final : public mw::Behaviour {
public:
    mw::ObjectRef eye_L;
    mw::ObjectRef eye_R;
    mw::ObjectRef mth_Inner;
    float tmr = 0;
    float nxtMve = 0; // whole seconds
    int rndAnim = 0;  // which way the current glance goes: 0 or 1

    static void bind(mw::Fields<FrgHeadManager>& f) {
        f.field("eye_L", &FrgHeadManager::eye_L)
            .field("eye_R", &FrgHeadManager::eye_R)
            .field("mth_Inner", &FrgHeadManager::mth_Inner);
    }

    void start() override;
    void update() override;

private:
    void gulp() const;
    void glance(const mw::ObjectRef& eye, float aside) const;
};

} // namespace game
