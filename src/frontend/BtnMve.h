#pragma once
// Entrance of a button: it jumps by (xMve, yMve) along its own axes and slides back to its
// place over a duration drawn at set-up from 0.5 to 1 s, so buttons side by side arrive at
// different moments.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class BtnMve final : public mw::Behaviour {
public:
    float xMve = 0;
    float yMve = 0;
    float tme = 0;

    static void bind(mw::Fields<BtnMve>& f) {
        f.field("xMve", &BtnMve::xMve).field("yMve", &BtnMve::yMve).field("tme", &BtnMve::tme);
    }

    void start() override;
};

} // namespace game
