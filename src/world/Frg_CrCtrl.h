#pragma once
// A vehicle of a road lane. It is given its lane speed by one push at start and then coasts on
// its rigid body; its two wheels spin to match. Once it has passed the screen edge it drives
// toward, it reappears at the opposite edge with its velocity kept, so a lane carries an
// endless stream of the same vehicles. It drives whether or not play is active.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/RigidBody.h"
#include "world/ScreenEdges.h"

namespace game {

class Frg_CrCtrl final : public mw::Behaviour {
public:
    // Lane speed along world z: positive drives toward "RH_ScrnColl", negative toward
    // "LH_ScrnColl", 0 stands still.
    float sped = 0;
    // "LH_ScrnColl" and "RH_ScrnColl", read every frame, so kept (see ScreenEdges.h); set by start.
    // Declared next to sped, the other field read every frame, so that both sit on the lines
    // the tick walk has just read rather than on a line of their own further in.
    edges::Kept scrnEdges;
    mw::ComponentRef<mw::RigidBody> rigBdy;
    mw::ObjectRef wheel_FR;
    mw::ObjectRef wheel_RR;

    static void bind(mw::Fields<Frg_CrCtrl>& f) {
        f.field("sped", &Frg_CrCtrl::sped)
            .field("wheel_FR", &Frg_CrCtrl::wheel_FR)
            .field("wheel_RR", &Frg_CrCtrl::wheel_RR);
    }

    void start() override;
    void update() override;
};

} // namespace game
