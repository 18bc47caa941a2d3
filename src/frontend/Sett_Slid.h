#pragma once
// A volume slider of the settings screen. At set-up it shows the stored level without firing
// its change event, so opening the screen plays no test sound. The music slider applies each
// change to the running track and stores it, but only while the track it found at set-up
// still exists; the effects slider plays its test sound (at the level stored before this
// change) and stores the new level.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Sett_Slid final : public mw::Behaviour {
public:
    mw::ObjectRef thsMus;
    mw::TemplateRef SFX_FX_TestObj;
    bool isMus = false;
    bool isSfx = false;

    static void bind(mw::Fields<Sett_Slid>& f) {
        f.field("thsMus", &Sett_Slid::thsMus)
            .optional()
            .field("SFX_FX_TestObj", &Sett_Slid::SFX_FX_TestObj)
            .optional()
            .field("isMus", &Sett_Slid::isMus)
            .field("isSfx", &Sett_Slid::isSfx)
            .op("CgeMusVol", &Sett_Slid::CgeMusVol)
            .op("CgeSFXVol", &Sett_Slid::CgeSFXVol);
    }

    void start() override;
    void CgeMusVol();
    void CgeSFXVol();

private:
    float sliderValue() const;
};

} // namespace game
