#pragma once
// An aeroplane spawner: the first plane after 3 or 4 s, later ones every 7 to 9 s, each made at
// the spawner's place, pushed once along z (toward -z, and turned to face that way, for lft)
// and removed 10 s after it was made. It runs whether or not play is active.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class PlaneSpwn final : public mw::Behaviour {
public:
    mw::ObjectRef thsPlane;
    mw::TemplateRef Prf_Plane;
    bool lft = false;
    float tmr = 0;
    float nxtSpn = 0; // whole seconds

    static void bind(mw::Fields<PlaneSpwn>& f) {
        f.field("Prf_Plane", &PlaneSpwn::Prf_Plane).field("lft", &PlaneSpwn::lft);
        f.op("SpnPlane", &PlaneSpwn::SpnPlane);
    }

    void start() override;
    void update() override;
    void SpnPlane();
};

} // namespace game
