#pragma once
// A text that glides by (xMve, yMve) over mveTme seconds, and with fde also fades out over 2 s.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Txt_Glide final : public mw::Behaviour {
public:
    float xMve = 0;
    float yMve = 0;
    float mveTme = 0;
    bool fde = false;

    static void bind(mw::Fields<Txt_Glide>& f) {
        f.field("xMve", &Txt_Glide::xMve).field("yMve", &Txt_Glide::yMve).field("mveTme", &Txt_Glide::mveTme).field("fde", &Txt_Glide::fde);
    }

    void start() override;
};

} // namespace game
