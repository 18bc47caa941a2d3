#pragma once
// A boulder's roll: one full turn about its own x every rotTme seconds, endlessly. Put it on
// the boulder's model rather than on the body the spawner pushes, so that the roll turns what
// is drawn and not the collider.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class BolderRot final : public mw::Behaviour {
public:
    float rotTme = 0;

    static void bind(mw::Fields<BolderRot>& f) { f.field("rotTme", &BolderRot::rotTme); }

    void start() override;
};

} // namespace game
