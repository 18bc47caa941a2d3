#pragma once
// The leaderboard screen: nothing is selected for its first second, while the background
// widens; then the leaderboard element is selected and at once the menu button, which stays.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class LB_ScrnMgr final : public mw::Behaviour {
public:
    mw::ObjectRef thsEvntSytem;
    mw::ObjectRef LB;
    mw::ObjectRef LB_BG;
    mw::ObjectRef Bttn_Men;

    static void bind(mw::Fields<LB_ScrnMgr>& f) {
        f.field("LB", &LB_ScrnMgr::LB)
            .field("LB_BG", &LB_ScrnMgr::LB_BG)
            .field("Bttn_Men", &LB_ScrnMgr::Bttn_Men)
            .op("SlecLB", &LB_ScrnMgr::SlecLB);
    }

    void start() override;
    void SlecLB();
};

} // namespace game
