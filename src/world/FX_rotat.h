#pragma once
// An endless spin about any of the object's own axes, rotAngl turns every rotTme seconds,
// started at once or, with rndStat, after 0 to 3 s.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class FX_rotat final : public mw::Behaviour {
public:
    bool rndStat = false;
    bool x = false;
    bool y = false;
    bool z = false;
    float rotAngl = 0; // full turns a cycle
    float rotTme = 0;  // seconds a cycle

    static void bind(mw::Fields<FX_rotat>& f) {
        f.field("rndStat", &FX_rotat::rndStat)
            .field("x", &FX_rotat::x)
            .field("y", &FX_rotat::y)
            .field("z", &FX_rotat::z)
            .field("rotAngl", &FX_rotat::rotAngl)
            .field("rotTme", &FX_rotat::rotTme);
        f.op("StartRot", &FX_rotat::StartRot);
    }

    void start() override;
    void StartRot();
};

} // namespace game
