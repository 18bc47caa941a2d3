#pragma once
// The gift boxes in front of the goal slots: every 15 s of active play a box comes out at an
// open goal, and 15 s later it goes again. The timer stands still while play is inactive
// (before the first frog, after a game over or a clear) and while the game is paused.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class PntsBns final : public mw::Behaviour {
public:
    std::vector<mw::ObjectRef> gftBxes; // entry i stands in front of goal slot i
    mw::ObjectRef curGftBox;
    float tmr = 0;
    bool bxIsActv = false;
    int rndBoxSlec = 0;
    mw::TemplateRef EXP_GftBoxApp;
    mw::TemplateRef SFX_GftBoxDis;

    static void bind(mw::Fields<PntsBns>& f) {
        f.field("gftBxes", &PntsBns::gftBxes)
            .required()
            .field("EXP_GftBoxApp", &PntsBns::EXP_GftBoxApp)
            .field("SFX_GftBoxDis", &PntsBns::SFX_GftBoxDis);
    }

    void start() override;
    void update() override;

private:
    void takeBoxAway();
    void bringBoxOut();
};

} // namespace game
