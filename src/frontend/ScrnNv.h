#pragma once
// A button that leads to another scene. A press puts game time back to normal speed (so a
// press on a paused stage still gets there), plays its sound, squashes and regrows the
// button, and loads sceName 0.75 s later; an empty sceName loads nothing. However often it is
// pressed, a button comes back to its own size: to the scale it had when the press began, or
// with isTpHopper to its rest scale (the scene's), which undoes a menu cursor's enlargement.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ScrnNv final : public mw::Behaviour {
public:
    std::string sceName;
    mw::TemplateRef SFX_PressedButton;
    // The second press animation: it ends at the rest scale instead of where the press began.
    bool isTpHopper = false;

    static void bind(mw::Fields<ScrnNv>& f) {
        f.field("sceName", &ScrnNv::sceName)
            .field("SFX_PressedButton", &ScrnNv::SFX_PressedButton)
            .field("isTpHopper", &ScrnNv::isTpHopper)
            .op("ldScen", &ScrnNv::ldScen)
            .op("LodNw", &ScrnNv::LodNw);
    }

    void awake() override;
    void ldScen();
    void LodNw();

private:
    mw::Vec3 restScale_{1, 1, 1};
};

} // namespace game
