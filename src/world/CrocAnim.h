#pragma once
// A crocodile's idle sway: the tail and each leg slide to and fro along their own x, endlessly,
// starting 0 or 1 s after the stage loads.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CrocAnim final : public mw::Behaviour {
public:
    mw::ObjectRef tal;
    std::vector<mw::ObjectRef> lgs;

    static void bind(mw::Fields<CrocAnim>& f) {
        f.field("tal", &CrocAnim::tal).field("lgs", &CrocAnim::lgs);
        f.op("StatAnim", &CrocAnim::StatAnim);
    }

    void start() override;
    void StatAnim();
};

} // namespace game
