#include "world/IslandSnk.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr float kFirstSink = 2;
constexpr int kLaterSinkMin = 20, kLaterSinkMax = 23; // 20, 21 or 22 s
constexpr double kTurnPause = 0.01;
} // namespace

void IslandSnk::start() { nxtMveTmr = kFirstSink; }

void IslandSnk::update() {
    if (!GameplayMang::gameIsActv) return;
    tmr += static_cast<float>(world().time().deltaTime);
    if (!(tmr > nxtMveTmr)) return;
    tmr = 0;
    nxtMveTmr = static_cast<float>(world().random().range(kLaterSinkMin, kLaterSinkMax));
    auto& tweens = world().subsystem<mw::Tweens>();
    tweens.moveBy(object(), {0, 0, mveZAmnt}).duration(mveTme).curve(mw::Ease::Linear);
    tweens.moveBy(object(), {0, 0, -mveZAmnt}).duration(mveTme).delay(mveTme + kTurnPause).curve(mw::Ease::Linear);
}

} // namespace game
