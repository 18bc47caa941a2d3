#pragma once
// A menu button's selection sound. Selections in the first second after launch stay silent,
// so the menu's opening selection does not beep.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class UIbtnSlecSFX final : public mw::Behaviour {
public:
    mw::TemplateRef SFX_BtnSlec;

    static void bind(mw::Fields<UIbtnSlecSFX>& f) {
        f.field("SFX_BtnSlec", &UIbtnSlecSFX::SFX_BtnSlec).op("plySFX", &UIbtnSlecSFX::plySFX);
    }

    void plySFX();
};

} // namespace game
