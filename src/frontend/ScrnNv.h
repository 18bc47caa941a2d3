#pragma once
// A button that leads to another scene. A press puts game time back to normal speed (so a
// press on a paused stage still gets there), plays its sound, squashes and regrows the
// button, and loads sceName 0.75 s later; an empty sceName loads nothing.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ScrnNv final : public mw::Behaviour {
public:
    std::string sceName;
    mw::TemplateRef SFX_PressedButton;
    // The second press animation: it ends at the absolute scale 2.6 x 8.6 instead of growing
    // back by a factor.
    bool isTpHopper = false;

    static void bind(mw::Fields<ScrnNv>& f) {
        f.field("sceName", &ScrnNv::sceName)
            .field("SFX_PressedButton", &ScrnNv::SFX_PressedButton)
            .field("isTpHopper", &ScrnNv::isTpHopper)
            .op("ldScen", &ScrnNv::ldScen)
            .op("LodNw", &ScrnNv::LodNw);
    }

    void ldScen();
    void LodNw();
};

} // namespace game
