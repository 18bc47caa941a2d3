/*
 * Presses only set static flags, shared by the whole class, so several presses of one direction
 * before a hop count once.
 */
#include "frog/CtrlBttns.h"

#include "platform/core/World.h"

namespace game {

CtrlBttns* CtrlBttns::find(mw::World& world) { return world.findComponent<CtrlBttns>(); }

void CtrlBttns::start() { Frwd = Bkwrd = Lft = Rgt = false; }

void CtrlBttns::Frwd_Prssed() { Frwd = true; }

void CtrlBttns::Bkwrd_Prssed() { Bkwrd = true; }

void CtrlBttns::Lft_Prssed() { Lft = true; }

void CtrlBttns::Rgt_Prssed() { Rgt = true; }

} // namespace game
