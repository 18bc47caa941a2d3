#include "game/Registration.h"

#include <utility>

#include "autoplay/StageBot.h"
#include "frontend/BtnMve.h"
#include "frontend/CanvasFde.h"
#include "frontend/CtrlTutScrnMang.h"
#include "frontend/FrgFootMgr.h"
#include "frontend/HandSlecMgr.h"
#include "frontend/LeaveApp.h"
#include "frontend/RateButton.h"
#include "frontend/SFXVolSet.h"
#include "frontend/ScreenMang.h"
#include "frontend/ScrnNv.h"
#include "frontend/Sett_Slid.h"
#include "frontend/StageMusic.h"
#include "frontend/StgBtnLockStatus.h"
#include "frontend/StgSlec_BttnUnlck.h"
#include "frontend/Txt_Glide.h"
#include "frontend/UITxtMve.h"
#include "frontend/UI_FdeIn.h"
#include "frontend/UIbtnSlecSFX.h"
#include "frog/CmFllw.h"
#include "frog/CtrlBttns.h"
#include "frog/CtrlBttnsPlace.h"
#include "frog/DeathHeadMgr.h"
#include "frog/FrogCtrl.h"
#include "game/Tags.h"
#include "platform/app/Application.h"
#include "platform/content/ContentRules.h"
#include "platform/core/GameState.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Button.h"
#include "play/GameplayMang.h"
#include "play/GoalFrg.h"
#include "play/GoalMve.h"
#include "play/PlayContentRules.h"
#include "play/PntsBns.h"
#include "play/RestScrLveSta.h"
#include "play/Road_BnsSlec.h"
#include "play/StarCollObj.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/Overlay.h"
#include "services/GPSG.h"
#include "services/GPSGLogin.h"
#include "services/InterStitAds.h"
#include "services/LB_ScrnMgr.h"
#include "services/Leaderboard_Google.h"
#include "services/MyAds.h"
#include "world/WorldRegistration.h"

namespace game {

namespace {
// The first scene a run enters: the start-up scene, which leads to the tutorial on the first
// run and to the title after it. The engine's showcase stays reachable with --scene Demo.
constexpr const char* kStartScene = "StartUp";
} // namespace

void registerTypes() {
    // The state dump would list a static twice if it were added twice.
    static bool registered = false;
    if (registered) return;
    registered = true;

    auto& components = mw::ComponentRegistry::instance();
    components.add<GameplayMang>();
    components.add<RestScrLveSta>();
    components.add<GoalFrg>();
    components.add<GoalMve>();
    components.add<Road_BnsSlec>();
    components.add<PntsBns>();
    components.add<StarCollObj>();
    components.add<CmFllw>();
    components.add<CtrlBttns>();
    components.add<CtrlBttnsPlace>();
    components.add<FrogCtrl>();
    components.add<DeathHeadMgr>();
    registerWorldTypes();
    components.add<Leaderboard_Google>();
    components.add<InterStitAds>();
    components.add<MyAds>();
    components.add<GPSG>();
    components.add<GPSGLogin>();
    components.add<LB_ScrnMgr>();
    components.add<ScreenMang>();
    components.add<CtrlTutScrnMang>();
    components.add<HandSlecMgr>();
    components.add<ScrnNv>();
    components.add<UIbtnSlecSFX>();
    components.add<RateButton>();
    components.add<RatBttn>();
    components.add<LeaveApp>();
    components.add<FrgFootMgr>();
    components.add<StgSlec_BttnUnlck>();
    components.add<StgBtnLockStatus>();
    components.add<Sett_Slid>();
    components.add<SFXVolSet>();
    components.add<StageMusic>();
    components.add<BtnMve>();
    components.add<Txt_Glide>();
    components.add<UITxtMve>();
    components.add<UI_FdeIn>();
    components.add<CanvasFde>();


    // The frog reads a river object's edges from its RvrObj; the tag alone would make a
    // platform the frog can never fall off.
    mw::addContentRule([](const mw::ObjectFacts& object) -> std::string {
        if (object.tag != tags::kRiverObject) return {};
        for (const auto& type : object.components)
            if (type == "RvrObj") return {};
        return std::string("tagged \"") + tags::kRiverObject + "\" but has no RvrObj behaviour";
    });
    addPlayContentRules();

    auto& state = mw::GameState::instance();
    state.addPlay("hsDied", &GameplayMang::hsDied);
    state.addPlay("hsRechedGoal", &GameplayMang::hsRechedGoal);
    state.addPlay("gol0_Complet", &GameplayMang::gol0_Complet);
    state.addPlay("gol1_Complet", &GameplayMang::gol1_Complet);
    state.addPlay("gol2_Complet", &GameplayMang::gol2_Complet);
    state.addPlay("gol3_Complet", &GameplayMang::gol3_Complet);
    state.addPlay("curGoalCnt", &GameplayMang::curGoalCnt);
    state.addPlay("gameIsActv", &GameplayMang::gameIsActv);
    state.addPlay("lvesCnt", &GameplayMang::lvesCnt);
    state.addPlay("curScre", &GameplayMang::curScre);
    state.addPlay("updatScre", &GameplayMang::updatScre);
    state.addPlay("curScreAdd", &GameplayMang::curScreAdd);
    state.addPlay("curTme", &GameplayMang::curTme);
    state.addPlay("curExLfeCnt", &GameplayMang::curExLfeCnt);
    state.addPlay("addExLfeCnt", &GameplayMang::addExLfeCnt);
    state.addPlay("addTme", &GameplayMang::addTme);
    state.addPlay("highJmpFrg", &GameplayMang::highJmpFrg);
    state.addFlag("fndNewFrg", &CmFllw::fndNewFrg);
    state.addFlag("Frwd", &CtrlBttns::Frwd);
    state.addFlag("Bkwrd", &CtrlBttns::Bkwrd);
    state.addFlag("Lft", &CtrlBttns::Lft);
    state.addFlag("Rgt", &CtrlBttns::Rgt);
    addWorldState(state);
    state.addFlag("postScore", &Leaderboard_Google::postScore);
}

void registerGame(mw::Application& app) {
    registerTypes();
    app.setFirstScene(kStartScene);
    // The house ads advertise the studio's other game.
    mw::LocalAdvertising::of(app.world()).setHouseAd(
        {"Tallowbrig", "Another hop-along from the makers of Marshwick. Find it on the store."});
    // Escape first closes a service's screen over the game. Otherwise the pause key presses
    // the stage's pause button as a click would, so a button that is wired wrong or not
    // interactable does under test what it does for a player. Outside a stage there is no
    // pause button to press (and the action is logged once as not taken).
    app.actions().on("pause", [&app](const mw::InputAction&) {
        if (mw::Overlay* overlay = mw::Overlay::top(app.world())) return overlay->dismiss();
        GameplayMang* manager = GameplayMang::find(app.world());
        mw::Button* button = manager ? manager->pauseButton() : nullptr;
        if (button) button->click();
        return button != nullptr;
    });
    // Switching away pauses a running stage; it must not resume one the player had paused.
    app.actions().on("focusLost", [&app](const mw::InputAction&) {
        GameplayMang* manager = GameplayMang::find(app.world());
        if (manager) manager->pauseForFocusLoss();
        return manager != nullptr;
    });
    app.actions().on("focusGained", [&app](const mw::InputAction&) {
        GameplayMang* manager = GameplayMang::find(app.world());
        if (manager) manager->focusReturned();
        return manager != nullptr;
    });
    // The direction keys press the stage's direction buttons; outside a stage they are left
    // to the menus, which move their selection with them.
    const std::pair<const char*, void (CtrlBttns::*)()> directions[] = {
        {"forward", &CtrlBttns::Frwd_Prssed},
        {"back", &CtrlBttns::Bkwrd_Prssed},
        {"left", &CtrlBttns::Lft_Prssed},
        {"right", &CtrlBttns::Rgt_Prssed},
    };
    for (const auto& [action, press] : directions)
        app.actions().on(action, [&app, press](const mw::InputAction&) {
            CtrlBttns* buttons = CtrlBttns::find(app.world());
            if (buttons) (buttons->*press)();
            return buttons != nullptr;
        });
    app.setAutoPlayer(std::make_unique<autoplay::StageBot>());
}

} // namespace game
