#pragma once
// The two buttons that choose the left- or right-handed layout. The choice is stored at once;
// a second later the title follows, unless the choice is part of a settings screen.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class HandSlecMgr final : public mw::Behaviour {
public:
    bool isSetScrn = false;

    static void bind(mw::Fields<HandSlecMgr>& f) {
        f.field("isSetScrn", &HandSlecMgr::isSetScrn)
            .op("SlecLH", &HandSlecMgr::SlecLH)
            .op("SlecRH", &HandSlecMgr::SlecRH)
            .op("LdTitScrn", &HandSlecMgr::LdTitScrn);
    }

    void SlecLH();
    void SlecRH();
    void LdTitScrn();
};

} // namespace game
