#pragma once
// The stage camera. It pans in along the stage while the first frog arrives, then follows the
// frog along the forward axis only, easing toward a point 35 units behind it. When the stage
// manager says another frog is coming, it lets go, drifts to a waiting place and picks up
// the next frog when that one has been spawned.
#include "game/StageRequests.h"
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CmFllw final : public mw::Behaviour, public FindFrogRequest {
public:
    mw::ObjectRef frg;
    mw::Vec3 targPosit{0, 0, 0};

    static void bind(mw::Fields<CmFllw>& f) { f.op("FindFrg", &CmFllw::FindFrg); }

    void start() override;
    // After every other frame tick, so it sees the frog where this frame left it and a
    // request the stage manager raised in the same frame.
    void lateUpdate() override;
    void FindFrg();
};

} // namespace game
