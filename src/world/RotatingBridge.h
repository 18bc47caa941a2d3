#pragma once
// A bridge whose centre beam turns on steadily about its own x: rotAmnt turns every rotTme s.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RotatingBridge final : public mw::Behaviour {
public:
    mw::ObjectRef CenterBoom;
    float rotTme = 0;
    float rotAmnt = 0; // full turns

    static void bind(mw::Fields<RotatingBridge>& f) {
        f.field("CenterBoom", &RotatingBridge::CenterBoom)
            .field("rotTme", &RotatingBridge::rotTme)
            .field("rotAmnt", &RotatingBridge::rotAmnt);
    }

    void start() override;
};

} // namespace game
