#pragma once
// A text that moves by (xMveBy, yMveBy) over mveTme seconds, easing out.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class UITxtMve final : public mw::Behaviour {
public:
    float xMveBy = 0;
    float yMveBy = 0;
    float mveTme = 0;

    static void bind(mw::Fields<UITxtMve>& f) {
        f.field("xMveBy", &UITxtMve::xMveBy).field("yMveBy", &UITxtMve::yMveBy).field("mveTme", &UITxtMve::mveTme);
    }

    void start() override;
};

} // namespace game
