#pragma once
// Honks now and then while play is active: a random pattern of one or two horn sounds, the
// first after 2 to 5 seconds of active play, each later one 10 to 14 seconds after the last.
// The timer stands still while play is not active.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CarHornMngr final : public mw::Behaviour {
public:
    mw::TemplateRef SFX_horn0;
    mw::TemplateRef SFX_horn1;
    int rndHrnTypeSlec = 0; // the last pattern drawn, 0 to 3
    float tmr = 0;
    float nxtHrnTmr = 0; // whole seconds

    static void bind(mw::Fields<CarHornMngr>& f) {
        f.field("SFX_horn0", &CarHornMngr::SFX_horn0)
            .field("SFX_horn1", &CarHornMngr::SFX_horn1);
        f.op("PlyHorn", &CarHornMngr::PlyHorn)
            .op("PlyHorn0", &CarHornMngr::PlyHorn0)
            .op("PlyHorn1", &CarHornMngr::PlyHorn1);
    }

    void start() override;
    void update() override;
    void PlyHorn();
    void PlyHorn0();
    void PlyHorn1();
};

} // namespace game
