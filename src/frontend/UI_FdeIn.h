#pragma once
// Fades a group in after `dly` game seconds: each frame tick adds fdeRat to the canvas group's
// alpha while it is below fdeAmnt (the last step may pass it). The step is per frame, not per
// second, so its speed follows the frame rate; it goes on at time scale 0 once begun.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class UI_FdeIn final : public mw::Behaviour {
public:
    float dly = 0;
    bool canFde = false;
    float fdeAmnt = 0;
    float fdeRat = 0;

    static void bind(mw::Fields<UI_FdeIn>& f) {
        f.field("dly", &UI_FdeIn::dly)
            .field("canFde", &UI_FdeIn::canFde)
            .field("fdeAmnt", &UI_FdeIn::fdeAmnt)
            .field("fdeRat", &UI_FdeIn::fdeRat)
            .op("AllwFde", &UI_FdeIn::AllwFde);
    }

    void start() override { schedule("AllwFde", dly); }
    void update() override;
    void AllwFde() { canFde = true; }
};

} // namespace game
