#pragma once
// The menu's frog-foot cursor. At set-up the foot stands at the first button's marker and pops
// in with a sound a second later, the first button is enlarged and the best score is shown.
// Each selection change onto one of btn0..btn4 moves the foot to that button's marker and
// resizes btn0..btn3 at once: the selected one grows by a factor of its current scale, the
// others go back to their rest scales (btn4 moves only the foot). The slots btn5..btn11 and
// posit5..posit11 are there for menus with more buttons; the cursor does not consult them.
// When the interface is laid out for a new window, the markers move with their buttons, so
// the foot is put back on the marker it stood at, with the depth it had.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace game {

class FrgFootMgr final : public mw::Behaviour {
public:
    mw::ObjectRef thsEvntSytem;
    mw::ObjectRef frgFootObj;
    mw::ObjectRef btn0, btn1, btn2, btn3, btn4, btn5, btn6, btn7, btn8, btn9, btn10, btn11;
    mw::ObjectRef posit0, posit1, posit2, posit3, posit4, posit5, posit6, posit7, posit8, posit9, posit10, posit11;
    mw::TemplateRef SFX_frgFootApp;
    mw::ComponentRef<mw::Text> Txt_BstScre;

    static void bind(mw::Fields<FrgFootMgr>& f);

    void start() override;
    void update() override;
    void CgeFrgFootPosit();
    void PlySFX();

private:
    // The foot's z at a move: the marker's (set-up), 0 (a selection change), or its own (a
    // new layout, which leaves the foot where the last move put it, depth included).
    enum class Depth { OfMarker, Zero, Kept };
    void putFootAt(int marker, Depth depth);

    int footMarker_ = -1; // the marker the foot was last put at; -1 before any
    mw::LayoutWatch layoutWatch_;
};

} // namespace game
