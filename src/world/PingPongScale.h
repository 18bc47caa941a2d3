#pragma once
// A breathing scale: after `delay` seconds the object grows by xScale and yScale over `speed`
// seconds and back, endlessly.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class PingPongScale final : public mw::Behaviour {
public:
    float xScale = 1;
    float yScale = 1;
    float speed = 0;
    float delay = 0;

    static void bind(mw::Fields<PingPongScale>& f) {
        f.field("xScale", &PingPongScale::xScale)
            .field("yScale", &PingPongScale::yScale)
            .field("speed", &PingPongScale::speed)
            .field("delay", &PingPongScale::delay);
        // The scheduled call is named "scalePingPong"; it runs startScaling.
        f.op("scalePingPong", &PingPongScale::startScaling).op("startScaling", &PingPongScale::startScaling);
    }

    void start() override;
    void startScaling();
};

} // namespace game
