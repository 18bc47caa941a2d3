/*
 * Puts the game's static flags, counters and service pointers back to their launch values without
 * touching any scene object. A static added to the game needs a line here too, or its value
 * carries over into the next test.
 */
#include "support/GameStatics.h"

#include "frog/CmFllw.h"
#include "frog/CtrlBttns.h"
#include "play/GameplayMang.h"
#include "services/GPSG.h"
#include "services/Leaderboard_Google.h"
#include "world/RoadStr.h"

namespace mwtest {

void resetGameStatics() {
    using game::GameplayMang;
    GameplayMang::hsDied = GameplayMang::hsRechedGoal = false;
    GameplayMang::gol0_Complet = GameplayMang::gol1_Complet = false;
    GameplayMang::gol2_Complet = GameplayMang::gol3_Complet = false;
    GameplayMang::curGoalCnt = 0;
    GameplayMang::gameIsActv = false;
    GameplayMang::lvesCnt = 0;
    GameplayMang::curScre = 0;
    GameplayMang::updatScre = false;
    GameplayMang::curScreAdd = 0;
    GameplayMang::curTme = 0;
    GameplayMang::curExLfeCnt = 0;
    GameplayMang::addExLfeCnt = GameplayMang::addTme = GameplayMang::highJmpFrg = false;
    game::CtrlBttns::Frwd = game::CtrlBttns::Bkwrd = game::CtrlBttns::Lft = game::CtrlBttns::Rgt = false;
    game::CmFllw::fndNewFrg = false;
    game::RoadStr::restStrs = false;
    game::Leaderboard_Google::postScore = false;
    // With ins empty the next GPSG registers itself instead of going away as a duplicate.
    game::GPSG::ins = {};
    game::GPSG::platform = nullptr;
}

} // namespace mwtest
