#pragma once
// The simpler stage-select lock: the button opens when its key holds 0 (a key never written
// included), and its cover is removed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class StgBtnLockStatus final : public mw::Behaviour {
public:
    std::string Str_StgUnlckPref;
    mw::ObjectRef cvr;

    static void bind(mw::Fields<StgBtnLockStatus>& f) {
        f.field("Str_StgUnlckPref", &StgBtnLockStatus::Str_StgUnlckPref).field("cvr", &StgBtnLockStatus::cvr);
    }

    void start() override;
};

} // namespace game
