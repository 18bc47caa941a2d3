#pragma once
// The stage manager: one per stage scene. The frog, the hazards and the collectibles only
// raise flags in the play state below; this behaviour's frame tick consumes them and runs the
// rules of the stage: lives, goals, the 120-second clock, the score and its best, stars and
// extra frogs, game over, the stage clear with its time bonus and fireworks, and pause.
//
// The play state is process-wide on purpose: it outlives scene loads, so the run's lives,
// score and stars carry from one stage to the next and into a replay.
#include <string>
#include <vector>

#include "game/AdShower.h"
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace mw {
class Button;
class Light;
class World;
}

namespace game {

class GameplayMang final : public mw::Behaviour {
public:
    // --- the play state ---
    // Event flags: raised by other behaviours, cleared by the frame tick that handles them.
    static inline bool hsDied = false;
    static inline bool hsRechedGoal = false;
    // Goal slots filled in this stage; the gift boxes keep away from them.
    static inline bool gol0_Complet = false;
    static inline bool gol1_Complet = false;
    static inline bool gol2_Complet = false;
    static inline bool gol3_Complet = false;
    static inline int curGoalCnt = 0;
    // The clock runs and the timed stage events happen only while this is set.
    static inline bool gameIsActv = false;
    // Run values: only a run reset sets them back; until the first one, lives read 0.
    static inline int lvesCnt = 0;
    static inline int curScre = 0;
    static inline bool updatScre = false;
    // How big the next score pulse is: larger gains pulse larger.
    static inline float curScreAdd = 0;
    static inline float curTme = 0;
    static inline int curExLfeCnt = 0;
    static inline bool addExLfeCnt = false;
    // A time bonus was picked up; its seconds are already in the clock.
    static inline bool addTme = false;
    static inline bool highJmpFrg = false;

    // --- fields, in the order the scene lists them ---
    int hwManyGols = 0;
    std::string Str_NxtStg;
    mw::TemplateRef prf_Frg;
    mw::ObjectRef entryFrgSpnPos;
    mw::ObjectRef mainFrgSpnPos;
    mw::TemplateRef prf_EntryFrg;
    mw::ObjectRef direcLgt; // may be empty: a stage without a light skips every light step
    mw::Color origLgt_Col;
    mw::Color direcLgt_CLRSEQ_Col;
    mw::ObjectRef StageIdent_Center;
    mw::ObjectRef UI_TpBar;
    mw::ObjectRef UI_BttmBar;
    mw::ObjectRef UI_GOtxtObj;
    mw::ObjectRef UI_GOscreTxtObj;
    mw::ObjectRef UI_GObttnsObj;
    mw::ObjectRef UI_PausTxtObj;
    mw::ObjectRef UI_PausBttnsObj;
    mw::ObjectRef UI_CLRSEQtxtObj;
    mw::ObjectRef UI_CLRSEQSCREBNSobj;
    mw::ObjectRef ScrnFde;
    bool canPrsPase = false;
    int pse_Status = 0; // 0 running, 1 paused
    mw::ObjectRef Pse_Img;
    mw::ObjectRef Ply_Img;
    mw::TemplateRef SFX_BgThud;
    mw::TemplateRef SFX_Whoosh;
    mw::TemplateRef SFX_10sec;
    mw::TemplateRef SFX_Tick;
    mw::TemplateRef SFX_BnsAdd;
    mw::TemplateRef SFX_Jing_Gol1;
    mw::TemplateRef SFX_Jing_Gol2;
    mw::TemplateRef SFX_Jing_Gol3;
    mw::TemplateRef SFX_Jing_Gol4;
    mw::TemplateRef SFX_GamOvr;
    mw::TemplateRef EXP_EntryFrg;
    mw::ObjectRef cam;
    mw::ObjectRef LvesFrgHead;
    mw::Material mat_Red; // the icon's look during a death flash: a file of content/materials
    mw::Material frgHead_OrigMat;
    mw::ComponentRef<mw::Text> lvesText;
    mw::ComponentRef<mw::Text> Txt_Scre;
    mw::ComponentRef<mw::Text> Txt_Bst;
    mw::ComponentRef<mw::Text> GOobj_Txt_Scre;
    mw::ComponentRef<mw::Text> GOobj_Txt_Bst;
    int curBns = 0;
    mw::ComponentRef<mw::Text> Txt_TmeLft;
    mw::ComponentRef<mw::Text> Txt_Bns;
    mw::ComponentRef<mw::Text> Txt_Tmr;
    mw::TemplateRef ClrFwork0;
    mw::TemplateRef ClrFwork1;
    std::string STR_CurScene;
    std::vector<mw::ObjectRef> goalFrgs;
    mw::TemplateRef Txt_ExFrg;
    mw::ComponentRef<mw::Text> Txt_StarCnt;
    std::string nxtStgUnlck_STR;
    mw::ObjectRef UI_GolsDisObj;
    mw::ObjectRef UI_CtrlBttns;
    mw::ObjectRef UI_Goal_LH_Posit;
    mw::ObjectRef UI_Goal_RH_Posit;
    mw::ComponentRef<AdShower> adObj;
    bool plyAd = false;

    // What the scene sets. The run-time fields (origLgt_Col, canPrsPase, pse_Status, cam,
    // frgHead_OrigMat, goalFrgs) are the manager's own and not listed.
    static void bind(mw::Fields<GameplayMang>& f) {
        f.field("hwManyGols", &GameplayMang::hwManyGols).required()
            .field("Str_NxtStg", &GameplayMang::Str_NxtStg).required()
            .field("prf_Frg", &GameplayMang::prf_Frg)
            .field("entryFrgSpnPos", &GameplayMang::entryFrgSpnPos)
            .field("mainFrgSpnPos", &GameplayMang::mainFrgSpnPos)
            .field("prf_EntryFrg", &GameplayMang::prf_EntryFrg)
            .field("direcLgt", &GameplayMang::direcLgt).optional()
            .field("direcLgt_CLRSEQ_Col", &GameplayMang::direcLgt_CLRSEQ_Col).required()
            .field("StageIdent_Center", &GameplayMang::StageIdent_Center)
            .field("UI_TpBar", &GameplayMang::UI_TpBar)
            .field("UI_BttmBar", &GameplayMang::UI_BttmBar)
            .field("UI_GOtxtObj", &GameplayMang::UI_GOtxtObj)
            .field("UI_GOscreTxtObj", &GameplayMang::UI_GOscreTxtObj)
            .field("UI_GObttnsObj", &GameplayMang::UI_GObttnsObj)
            .field("UI_PausTxtObj", &GameplayMang::UI_PausTxtObj)
            .field("UI_PausBttnsObj", &GameplayMang::UI_PausBttnsObj)
            .field("UI_CLRSEQtxtObj", &GameplayMang::UI_CLRSEQtxtObj)
            .field("UI_CLRSEQSCREBNSobj", &GameplayMang::UI_CLRSEQSCREBNSobj)
            .field("ScrnFde", &GameplayMang::ScrnFde)
            .field("Pse_Img", &GameplayMang::Pse_Img)
            .field("Ply_Img", &GameplayMang::Ply_Img)
            .field("SFX_BgThud", &GameplayMang::SFX_BgThud)
            .field("SFX_Whoosh", &GameplayMang::SFX_Whoosh)
            .field("SFX_10sec", &GameplayMang::SFX_10sec)
            .field("SFX_Tick", &GameplayMang::SFX_Tick)
            .field("SFX_BnsAdd", &GameplayMang::SFX_BnsAdd)
            .field("SFX_Jing_Gol1", &GameplayMang::SFX_Jing_Gol1)
            .field("SFX_Jing_Gol2", &GameplayMang::SFX_Jing_Gol2)
            .field("SFX_Jing_Gol3", &GameplayMang::SFX_Jing_Gol3)
            .field("SFX_Jing_Gol4", &GameplayMang::SFX_Jing_Gol4)
            .field("SFX_GamOvr", &GameplayMang::SFX_GamOvr)
            .field("EXP_EntryFrg", &GameplayMang::EXP_EntryFrg)
            .field("LvesFrgHead", &GameplayMang::LvesFrgHead)
            .field("mat_Red", &GameplayMang::mat_Red)
            .field("lvesText", &GameplayMang::lvesText)
            .field("Txt_Scre", &GameplayMang::Txt_Scre)
            .field("Txt_Bst", &GameplayMang::Txt_Bst)
            .field("GOobj_Txt_Scre", &GameplayMang::GOobj_Txt_Scre)
            .field("GOobj_Txt_Bst", &GameplayMang::GOobj_Txt_Bst)
            .field("curBns", &GameplayMang::curBns)
            .field("Txt_TmeLft", &GameplayMang::Txt_TmeLft)
            .field("Txt_Bns", &GameplayMang::Txt_Bns)
            .field("Txt_Tmr", &GameplayMang::Txt_Tmr)
            .field("ClrFwork0", &GameplayMang::ClrFwork0)
            .field("ClrFwork1", &GameplayMang::ClrFwork1)
            .field("STR_CurScene", &GameplayMang::STR_CurScene).required()
            .field("Txt_ExFrg", &GameplayMang::Txt_ExFrg)
            .field("Txt_StarCnt", &GameplayMang::Txt_StarCnt)
            .field("nxtStgUnlck_STR", &GameplayMang::nxtStgUnlck_STR).required()
            .field("UI_GolsDisObj", &GameplayMang::UI_GolsDisObj)
            .field("UI_CtrlBttns", &GameplayMang::UI_CtrlBttns)
            .field("UI_Goal_LH_Posit", &GameplayMang::UI_Goal_LH_Posit)
            .field("UI_Goal_RH_Posit", &GameplayMang::UI_Goal_RH_Posit)
            .field("adObj", &GameplayMang::adObj)
            .field("plyAd", &GameplayMang::plyAd).required();
        f.op("UpdateScre", &GameplayMang::UpdateScre)
            .op("SpnEntryFrg", &GameplayMang::SpnEntryFrg)
            .op("SpnMainFrg", &GameplayMang::SpnMainFrg)
            .op("RestFrgHeadMat", &GameplayMang::RestFrgHeadMat)
            .op("AddExLfe", &GameplayMang::AddExLfe)
            .op("AddBns", &GameplayMang::AddBns)
            .op("DethSeq", &GameplayMang::DethSeq)
            .op("MoveGO_UIontoScrn", &GameplayMang::MoveGO_UIontoScrn)
            .op("RePly", &GameplayMang::RePly)
            .op("ReLodScene", &GameplayMang::ReLodScene)
            .op("CloseApp", &GameplayMang::CloseApp)
            .op("PlyAd", &GameplayMang::PlyAd)
            .op("MoveCLRSEQ_UIontoScrn", &GameplayMang::MoveCLRSEQ_UIontoScrn)
            .op("Fwork0", &GameplayMang::Fwork0)
            .op("Fwork1", &GameplayMang::Fwork1)
            .op("Fwork2", &GameplayMang::Fwork2)
            .op("Fwork3", &GameplayMang::Fwork3)
            .op("LdNxtStg", &GameplayMang::LdNxtStg)
            .op("Psed_Mob", &GameplayMang::Psed_Mob)
            .op("PausStop", &GameplayMang::PausStop)
            .op("AllwPase", &GameplayMang::AllwPase)
            .op("MovePausMenuOntoScrn", &GameplayMang::MovePausMenuOntoScrn)
            .op("MovePauseMenuOffScrn", &GameplayMang::MovePauseMenuOffScrn);
    }

    // The stage manager of the running scene (active and enabled), for input that comes from
    // outside the scene, such as the pause key; null when the scene has none.
    static GameplayMang* find(mw::World& world);

    // Stage start (GameplayMang.cpp).
    void start() override;
    void SpnEntryFrg();
    void SpnMainFrg();
    void RestFrgHeadMat();

    // The frame tick and the score display (GameplayMangTick.cpp).
    void update() override;
    void UpdateScre();

    // Time bonus and extra frogs (GameplayMangBonus.cpp).
    mw::Sequence AddBns();
    void AddExLfe();

    // Game over, replay and ads (GameplayMangGameOver.cpp).
    void DethSeq();
    void MoveGO_UIontoScrn();
    void RePly();
    void ReLodScene();
    void CloseApp();
    void PlyAd();

    // Stage clear (GameplayMangClear.cpp).
    void MoveCLRSEQ_UIontoScrn();
    void Fwork0();
    void Fwork1();
    void Fwork2();
    void Fwork3();
    void LdNxtStg();

    // Pause (GameplayMangPause.cpp).
    // The button that shows the pause symbol (the first one on Pse_Img or above it), which the
    // pause key and the runner's pause action press as a click would; null when there is none.
    mw::Button* pauseButton() const;
    // Presses pause only while the stage runs: the window losing focus must not resume a
    // stage the player had paused. While pausing is not allowed yet (the stage start, the
    // lock after a resume) it pauses as soon as it is, unless the focus came back first.
    void pauseForFocusLoss();
    void focusReturned();
    void Psed_Mob();
    void PausStop();
    void AllwPase();
    void MovePausMenuOntoScrn();
    void MovePauseMenuOffScrn();

private:
    // Frame tick steps.
    void handleDeath();
    void handleGoal();
    void clearStage();
    void runClock();
    void timeOut();
    void pulseClock();
    // The game ends, by the last life or by the clock.
    void endGame();

    // The time bonus: the score takes what was counted (GameplayMangBonus.cpp), or, when the
    // next stage loads first, what was counted and what was still to count.
    void payBonus();
    void payRestOfBonus();

    void writeLives();
    void writeStars();
    mw::Light* light() const;
    void tintLight(const mw::Color& colour, double seconds);
    // Before an end-of-stage panel slides in: the light takes the panel colour and the HUD
    // bars leave.
    void makeWayForPanel();
    // Sets off the clear's firework number n and schedules what follows it (GameplayMangClear.cpp).
    void firework(int n);

    // Set once the game is over or the stage is cleared. A frog whose spawn was already
    // scheduled (after a death or a goal just before the clock ran out) must not bring play
    // back to life in a finished stage.
    bool stageOver_ = false;
    // Set when the game ends, by the last life or by the clock: the stage can then no longer
    // be cleared.
    bool gameOver_ = false;
    // The window lost focus while pausing was not allowed: pause at the next AllwPase.
    bool pauseWhenAllowed_ = false;
    // From the start of the time bonus's count until it is in the score.
    bool bonusCounting_ = false;

    // What this stage manager has placed on the screen by position, which a new layout of the
    // interface (a resize, full screen) undoes; it places them again at the new size at once
    // (GameplayMangRelayout.cpp).
    void placeAgainAfterLayout();
    void applyHandLayout();
    void placeBars(double seconds);
    void placePausePanel(double seconds);
    void placeGameOverPanel(double seconds);
    void placeClearPanel(double seconds);
    enum class EndPanel { None, GameOver, Clear };
    mw::LayoutWatch layoutWatch_;
    bool barsAway_ = false;
    bool pausePanelIn_ = false;
    EndPanel endPanel_ = EndPanel::None;
    float topBarRestY_ = 0, bottomBarRestY_ = 0;
};

} // namespace game
