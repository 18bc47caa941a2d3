#pragma once
// Lines its object up in x with another object (plus xOffst) when it starts and marks it
// static; 0.1 s later, unless noStaic, its children are marked static too.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class AutoPos final : public mw::Behaviour {
public:
    mw::ObjectRef collPos;
    bool noStaic = false;
    float xOffst = 0;

    static void bind(mw::Fields<AutoPos>& f) {
        f.field("collPos", &AutoPos::collPos)
            .field("noStaic", &AutoPos::noStaic)
            .field("xOffst", &AutoPos::xOffst);
        f.op("TnOnStaic", &AutoPos::TnOnStaic);
    }

    void start() override;
    void TnOnStaic();
};

} // namespace game
