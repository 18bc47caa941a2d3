#pragma once
// Removes its object delTme seconds after it starts: the self-removal of sound and effect
// templates that nothing else removes. With 0, the object goes at the end of its first frame.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace game {

class AutoDel final : public mw::Behaviour {
public:
    float delTme = 0;

    static void bind(mw::Fields<AutoDel>& f) { f.field("delTme", &AutoDel::delTme); }

    void start() override { object().destroy(delTme); }
};

} // namespace game
