#pragma once
// A snake's hiss: the first after more than 1, 2 or 3 s, later ones after more than 7, 8 or
// 9 s, whether or not play is active.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class SnakSFX final : public mw::Behaviour {
public:
    mw::TemplateRef SFX_Snak;
    float tmr = 0;
    float Intvl = 0; // whole seconds

    static void bind(mw::Fields<SnakSFX>& f) { f.field("SFX_Snak", &SnakSFX::SFX_Snak); }

    void start() override;
    void update() override;
};

} // namespace game
