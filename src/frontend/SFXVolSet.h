#pragma once
// On a sound object that follows the stored levels: when it is created, its audio takes the
// effects level ("SFXVol"), or the music level ("MusVol") for intro music. Once only: a sound
// already playing keeps its volume when a slider moves.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class SFXVolSet final : public mw::Behaviour {
public:
    bool isIntroMus = false;

    static void bind(mw::Fields<SFXVolSet>& f) { f.field("isIntroMus", &SFXVolSet::isIntroMus); }

    void awake() override;
};

} // namespace game
