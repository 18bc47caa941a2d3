#pragma once
// A road pick-up spot: offers a star two times in three and a time bonus otherwise, drawn once
// when the spot first starts and kept for the life of the scene, however often the road hides
// and shows the spot again.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Road_BnsSlec final : public mw::Behaviour {
public:
    mw::ObjectRef str; // the star, tag "LfeStar"
    mw::ObjectRef tme; // the time bonus, tag "TmeBns"

    static void bind(mw::Fields<Road_BnsSlec>& f) {
        f.field("str", &Road_BnsSlec::str).field("tme", &Road_BnsSlec::tme);
    }

    void start() override;
};

} // namespace game
