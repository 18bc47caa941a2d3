#pragma once
// The controls tutorial: it seeds both volume levels at 0.5, on every start, and moves on to
// the title after 8 s.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CtrlTutScrnMang final : public mw::Behaviour {
public:
    static void bind(mw::Fields<CtrlTutScrnMang>& f) { f.op("LdTitScrn", &CtrlTutScrnMang::LdTitScrn); }

    void start() override;
    void LdTitScrn();
};

} // namespace game
