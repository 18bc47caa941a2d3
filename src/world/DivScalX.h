#pragma once
// Scales its object in x to xScal over tme seconds, once, 1.5 s after it starts.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class DivScalX final : public mw::Behaviour {
public:
    float xScal = 0;
    float tme = 0;

    static void bind(mw::Fields<DivScalX>& f) { f.field("xScal", &DivScalX::xScal).field("tme", &DivScalX::tme); }

    void start() override;
};

} // namespace game
