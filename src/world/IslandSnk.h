#pragma once
// An island that sinks: it moves by mveZAmnt along its own z over mveTme and comes back, the
// first time after 2 s of active play and then every 20 to 22 s of it. While play is not
// active its timer stands still; a sink under way finishes.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class IslandSnk final : public mw::Behaviour {
public:
    float mveZAmnt = 0;
    float mveTme = 0;
    float tmr = 0;
    float nxtMveTmr = 0; // whole seconds

    static void bind(mw::Fields<IslandSnk>& f) {
        f.field("mveZAmnt", &IslandSnk::mveZAmnt).field("mveTme", &IslandSnk::mveTme);
    }

    void start() override;
    void update() override;
};

} // namespace game
