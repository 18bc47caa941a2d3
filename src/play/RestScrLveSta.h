#pragma once
// Starts a new run: four lives, score 0, no stars. Placed in the scenes a run begins from
// (with isGamSlec, as soon as the scene starts) and bound to the buttons that begin one, such
// as a replay after a game over. The stage values are left to the next stage start.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RestScrLveSta final : public mw::Behaviour {
public:
    bool isGamSlec = false;

    static void bind(mw::Fields<RestScrLveSta>& f) {
        f.field("isGamSlec", &RestScrLveSta::isGamSlec).op("RestGameCurGameScres", &RestScrLveSta::RestGameCurGameScres);
    }

    void start() override;
    void RestGameCurGameScres();
};

} // namespace game
