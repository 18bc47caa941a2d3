#pragma once
// The road's pick-up spots: each is shown one time in seven, at a whole-unit place along the
// lane, rolled afresh when the stage starts and again 1 s after every goal that leaves goals
// to fill.
#include <vector>

#include "game/StageRequests.h"
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RoadStr final : public mw::Behaviour, public RestStarsRequest {
public:
    std::vector<mw::ObjectRef> roadStrLst;
    int rndTnOn = 0; // the last roll, 0 to 6

    // restStrs (RestStarsRequest) is raised by the stage manager after a goal that leaves goals
    // open; the first RoadStr that ticks consumes it. Process-wide, so a request left from an
    // earlier stage is dropped when a road starts.

    static void bind(mw::Fields<RoadStr>& f) {
        f.field("roadStrLst", &RoadStr::roadStrLst);
        f.op("Setup", &RoadStr::Setup);
    }

    void start() override;
    void update() override;
    void Setup();
};

} // namespace game
