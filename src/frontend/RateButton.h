#pragma once
// Two store buttons. RateButton sends the player to the maker's other game: it marks
// "PlayCounter", plays its sound and opens that page a second later. RatBttn opens this
// game's own page, to rate it, a second after the press, silently.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RateButton final : public mw::Behaviour {
public:
    mw::TemplateRef Audio_Button;

    static void bind(mw::Fields<RateButton>& f) {
        f.field("Audio_Button", &RateButton::Audio_Button)
            .op("buttonPress", &RateButton::buttonPress)
            .op("Ratnow", &RateButton::Ratnow);
    }

    void buttonPress();
    void Ratnow();
};

class RatBttn final : public mw::Behaviour {
public:
    static void bind(mw::Fields<RatBttn>& f) {
        f.op("buttonPress", &RatBttn::buttonPress).op("Ratnow", &RatBttn::Ratnow);
    }

    void buttonPress();
    void Ratnow();
};

} // namespace game
