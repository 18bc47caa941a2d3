/*
 * Resets the run totals, which are statics on GameplayMang and so belong to no single scene or
 * instance.
 */
#include "play/RestScrLveSta.h"

#include "play/GameplayMang.h"
#include "play/PlayRules.h"

namespace game {

void RestScrLveSta::start() {
    if (isGamSlec) RestGameCurGameScres();
}

void RestScrLveSta::RestGameCurGameScres() {
    GameplayMang::lvesCnt = rules::kRunLives;
    GameplayMang::curScre = 0;
    GameplayMang::curExLfeCnt = 0;
}

} // namespace game
