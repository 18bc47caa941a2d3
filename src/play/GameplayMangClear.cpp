// The stage clear: the panel, the fireworks and the move to the next stage. The frame tick
// that counts the last goal starts it (GameplayMangTick.cpp).
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"
#include "play/ScreenPlaces.h"
#include "play/StageTimings.h"

namespace game {

namespace {
// The clear's fireworks, one operation each, each scheduling the next; the last loads the next
// stage. The spots are the same in every stage; stages are laid out so that they are in view.
struct Firework {
    mw::TemplateRef GameplayMang::*shell;
    mw::Vec3 at;
    const char* next;
    double after;
};
constexpr Firework kFireworks[] = {
    {&GameplayMang::ClrFwork0, {-22.3f, 9.6f, -35}, "Fwork1", 1.0},
    {&GameplayMang::ClrFwork1, {-22.3f, 5.3f, 14.1f}, "Fwork2", 1.25},
    {&GameplayMang::ClrFwork0, {-22.3f, 5.3f, -4.4f}, "Fwork3", 0.83},
    {&GameplayMang::ClrFwork0, {-22.3f, 5.3f, -20}, "LdNxtStg", 3.0},
};
} // namespace

void GameplayMang::MoveCLRSEQ_UIontoScrn() {
    steps::spawn(world(), SFX_Whoosh);
    makeWayForPanel();
    endPanel_ = EndPanel::Clear;
    placeClearPanel(timings::kPanelInSeconds);
}

void GameplayMang::placeClearPanel(double seconds) {
    const mw::World& w = world();
    const int h = w.screenHeight(), wd = w.screenWidth();
    screen::slideY(UI_CLRSEQtxtObj, h - h / 5, seconds);
    screen::slideX(UI_CLRSEQSCREBNSobj, wd / 2, seconds);
}

void GameplayMang::firework(int n) {
    const Firework& f = kFireworks[n];
    steps::spawn(world(), this->*f.shell, f.at);
    schedule(f.next, f.after);
}

void GameplayMang::Fwork0() { firework(0); }
void GameplayMang::Fwork1() { firework(1); }
void GameplayMang::Fwork2() { firework(2); }
void GameplayMang::Fwork3() { firework(3); }

// The run's lives, score and stars go on into the next stage; its own start resets the rest.
// A long time bonus can still be counting when the load comes (the count takes a frame per
// second left): what it has not counted yet is paid first, so none of it is lost.
void GameplayMang::LdNxtStg() {
    payRestOfBonus();
    world().loadScene(Str_NxtStg);
}

} // namespace game
