#pragma once
// Fades a group out: after `dly` game seconds (with useDly) or from the next frame, each late
// frame tick takes fdeRat off the canvas group's alpha while it is above fdeAlphaTarg. With
// destAfterFde the element's object goes once its alpha is at or below the target, whether
// or not the fade has begun. Per frame, like UI_FdeIn.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace mw {
class CanvasGroup;
}

namespace game {

class CanvasFde final : public mw::Behaviour {
public:
    bool cnFde = false;
    float dly = 0;
    float fdeRat = 0;
    float fdeAlphaTarg = 0;
    bool destAfterFde = false;
    bool useDly = false;

    static void bind(mw::Fields<CanvasFde>& f) {
        f.field("cnFde", &CanvasFde::cnFde)
            .field("dly", &CanvasFde::dly)
            .field("fdeRat", &CanvasFde::fdeRat)
            .field("fdeAlphaTarg", &CanvasFde::fdeAlphaTarg)
            .field("destAfterFde", &CanvasFde::destAfterFde)
            .field("useDly", &CanvasFde::useDly)
            .op("AllwFde", &CanvasFde::AllwFde);
    }

    void start() override { schedule("AllwFde", useDly ? dly : 0); }
    void lateUpdate() override;
    void AllwFde() { cnFde = true; }

private:
    mw::ComponentRef<mw::CanvasGroup> group_;
};

} // namespace game
