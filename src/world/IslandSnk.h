#pragma once
// An island that sinks: it moves by mveZAmnt along its own z over mveTme and comes back, the
// first time after 2 s of active play and then every 20 to 22 s of it. While play is not
// active its timer stands still; a sink under way finishes.
//
// An island with a rigid body makes the way with the body's moves, one physics tick at a time
// (linear, as the tween would), so that a frog standing on it is carried by the moving body as
// on a drifting log: a body put somewhere by a tween is a teleport, which carries nothing. An
// island without a body is moved by tweens.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/RigidBody.h"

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
    void fixedUpdate() override;

private:
    // How far along the way out and back a sink has taken the island after this many seconds.
    float offsetAt(double seconds) const;

    struct Glide {
        double seconds = 0; // physics time into the sink
        mw::Vec3 axis;      // the island's own z as it pointed when the sink began
    };
    mw::ComponentRef<mw::RigidBody> body_;
    // Sinks under way; two overlap only when a sink lasts longer than the rest between them,
    // and then their ways add up as two tweens' would.
    std::vector<Glide> glides_;
};

} // namespace game
