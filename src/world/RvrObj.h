#pragma once
// A floating object of the river that the frog can stand on: a log, a turtle or a crocodile.
// For now only what the frog reads of it, the two markers at the ends of its standing area;
// its drift, wrap, collectibles and the crocodile's bite arrive with the river objects.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class RvrObj final : public mw::Behaviour {
public:
    // The low-z and high-z ends of the standing area. A frog that lands beyond one has
    // missed the object and falls into the river; an end left unset can't be missed.
    mw::ObjectRef LH_Edge;
    mw::ObjectRef RH_Edge;

    static void bind(mw::Fields<RvrObj>& f) { f.field("LH_Edge", &RvrObj::LH_Edge).optional().field("RH_Edge", &RvrObj::RH_Edge).optional(); }
};

} // namespace game
