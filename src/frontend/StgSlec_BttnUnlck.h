#pragma once
// A stage-select button that opens when the stage's unlock key holds exactly 1: its cover
// goes, the button becomes interactable and its connector shows. With forceEnable the button
// stays exactly as the scene built it, whatever the key holds.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class StgSlec_BttnUnlck final : public mw::Behaviour {
public:
    std::string Str_UnlckPrf;
    mw::ObjectRef CvrObj;
    mw::ObjectRef Lve_Connecter;
    bool forceEnable = false;

    static void bind(mw::Fields<StgSlec_BttnUnlck>& f) {
        f.field("Str_UnlckPrf", &StgSlec_BttnUnlck::Str_UnlckPrf)
            .field("CvrObj", &StgSlec_BttnUnlck::CvrObj)
            .field("Lve_Connecter", &StgSlec_BttnUnlck::Lve_Connecter)
            .optional()
            .field("forceEnable", &StgSlec_BttnUnlck::forceEnable);
    }

    void start() override;
};

} // namespace game
