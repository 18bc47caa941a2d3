#pragma once
// The four on-screen direction buttons. Each press latches a flag that the frog consumes when
// it launches a hop that way, so a press made while the frog is in the air, or between two
// frogs, is kept for the next hop instead of being lost.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace mw {
class World;
}

namespace game {

class CtrlBttns final : public mw::Behaviour {
public:
    static inline bool Frwd = false;
    static inline bool Bkwrd = false;
    static inline bool Lft = false;
    static inline bool Rgt = false;

    static void bind(mw::Fields<CtrlBttns>& f) {
        f.op("Frwd_Prssed", &CtrlBttns::Frwd_Prssed)
            .op("Bkwrd_Prssed", &CtrlBttns::Bkwrd_Prssed)
            .op("Lft_Prssed", &CtrlBttns::Lft_Prssed)
            .op("Rgt_Prssed", &CtrlBttns::Rgt_Prssed);
    }

    // The buttons of the running scene (active and enabled), for presses that come from
    // outside the scene, such as the keys; null when the scene has none.
    static CtrlBttns* find(mw::World& world);

    // A press left over from an earlier scene must not start a hop in this one.
    void start() override;

    void Frwd_Prssed();
    void Bkwrd_Prssed();
    void Lft_Prssed();
    void Rgt_Prssed();
};

} // namespace game
