#pragma once
// A boulder spawner: every SpnIntvl ± 3 s (any real value in that range) it makes a boulder
// at its own place and gives it one push along world z. It runs whether or not play is
// active; the boulder's own content removes it.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/RigidBody.h"

namespace game {

class BolderMang final : public mw::Behaviour {
public:
    mw::TemplateRef Prf_Bolder;
    mw::ObjectRef thsBol;
    mw::ComponentRef<mw::RigidBody> rigBdy;
    float fce = 0; // along world z; the sign sets the direction
    float tmr = 0;
    float nxtBolTme = 0;
    float SpnIntvl = 0;

    static void bind(mw::Fields<BolderMang>& f) {
        f.field("Prf_Bolder", &BolderMang::Prf_Bolder)
            .field("fce", &BolderMang::fce)
            .field("SpnIntvl", &BolderMang::SpnIntvl);
        f.op("spnBol", &BolderMang::spnBol);
    }

    void start() override;
    void update() override;
    void spnBol();

private:
    void drawInterval();
};

} // namespace game
