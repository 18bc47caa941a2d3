#pragma once
// A turtle's idle motion: tail and head swing and the four legs paddle, endlessly, starting
// 0, 1 or 2 s after the stage loads. The diagonal leg pairs move together, against each other.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class MyTurtAnims final : public mw::Behaviour {
public:
    mw::ObjectRef tail;
    mw::ObjectRef head;
    mw::ObjectRef FR_Leg;
    mw::ObjectRef FL_Leg;
    mw::ObjectRef RR_Leg;
    mw::ObjectRef RL_Leg;

    static void bind(mw::Fields<MyTurtAnims>& f) {
        f.field("tail", &MyTurtAnims::tail)
            .field("head", &MyTurtAnims::head)
            .field("FR_Leg", &MyTurtAnims::FR_Leg)
            .field("FL_Leg", &MyTurtAnims::FL_Leg)
            .field("RR_Leg", &MyTurtAnims::RR_Leg)
            .field("RL_Leg", &MyTurtAnims::RL_Leg);
        f.op("StartRot", &MyTurtAnims::StartRot);
    }

    void start() override;
    void StartRot();
};

} // namespace game
