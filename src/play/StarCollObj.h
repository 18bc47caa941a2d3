#pragma once
// The burst where the frog collects a star: four star copies fly up, down and both ways along
// the lane while they fade, a flash shrinks at the centre, and after 1.5 s all of it is gone.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class StarCollObj final : public mw::Behaviour {
public:
    mw::ObjectRef thsStr;
    mw::TemplateRef prf_Str;
    int instanCntr = 0;
    mw::TemplateRef prf_StrCollFX;
    mw::ObjectRef thsStrCollFX;

    static void bind(mw::Fields<StarCollObj>& f) {
        f.field("prf_Str", &StarCollObj::prf_Str).field("prf_StrCollFX", &StarCollObj::prf_StrCollFX);
    }

    void start() override;
};

} // namespace game
