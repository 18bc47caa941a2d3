#pragma once
// All the stage manager needs of where the direction buttons sit: that the choice made for
// the window's shape as the stage was built is made again once the interface has been laid
// out for a new window, before the manager's left-handed move reads where the buttons belong.
// The frog folder's CtrlBttnsPlace is one; the manager finds it on its buttons and no more.
#include "platform/core/Component.h"

namespace game {

class ButtonsPlace : public mw::Behaviour {
public:
    virtual void placeForWindow() = 0;
};

} // namespace game
