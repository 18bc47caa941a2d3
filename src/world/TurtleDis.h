#pragma once
// A turtle's dive: eight stages linked by scheduled calls step the turtle 2.5 units down over
// 1.2 s, splash, hold it under for 1.5 s and bring it back up over 1.2 s. Nothing in the game
// starts a dive: the turtle's content does, with a looping animator clip whose event runs
// "disStage1" at the rhythm the template wants.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class TurtleDis final : public mw::Behaviour {
public:
    mw::TemplateRef Prf_Splsh;

    static void bind(mw::Fields<TurtleDis>& f) {
        f.field("Prf_Splsh", &TurtleDis::Prf_Splsh);
        f.op("disStage1", &TurtleDis::disStage1)
            .op("disStage2", &TurtleDis::disStage2)
            .op("disStage3", &TurtleDis::disStage3)
            .op("disStage4", &TurtleDis::disStage4)
            .op("disStage5", &TurtleDis::disStage5)
            .op("disStage6", &TurtleDis::disStage6)
            .op("disStage7", &TurtleDis::disStage7)
            .op("disStage8", &TurtleDis::disStage8);
    }

    void disStage1();
    void disStage2();
    void disStage3();
    void disStage4();
    void disStage5();
    void disStage6();
    void disStage7();
    void disStage8();

private:
    // Shifts the turtle along world y, set directly, and schedules the next stage.
    void shift(float dy, const char* next, double delay);
};

} // namespace game
