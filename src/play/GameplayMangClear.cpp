// The stage clear: the panel, the fireworks and the move to the next stage. The frame tick
// that counts the last goal starts it (GameplayMangTick.cpp).
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"
#include "play/ScreenPlaces.h"

namespace game {

namespace {
constexpr double kOverlayLightSeconds = 1.0;
constexpr double kPanelInSeconds = 0.5;
constexpr double kBarsLeaveSeconds = 1.0;

// The same four spots in every stage; stages are laid out so that they are in view.
constexpr mw::Vec3 kFirework0At{-22.3f, 9.6f, -35};
constexpr mw::Vec3 kFirework1At{-22.3f, 5.3f, 14.1f};
constexpr mw::Vec3 kFirework2At{-22.3f, 5.3f, -4.4f};
constexpr mw::Vec3 kFirework3At{-22.3f, 5.3f, -20};
constexpr double kAfterFirework0 = 1.0;
constexpr double kAfterFirework1 = 1.25;
constexpr double kAfterFirework2 = 0.83;
constexpr double kAfterFirework3 = 3.0;
} // namespace

void GameplayMang::MoveCLRSEQ_UIontoScrn() {
    mw::World& w = world();
    const int h = w.screenHeight(), wd = w.screenWidth();
    steps::spawn(w, SFX_Whoosh);
    tintLight(direcLgt_CLRSEQ_Col, kOverlayLightSeconds);
    screen::slideY(UI_CLRSEQtxtObj, h - h / 5, kPanelInSeconds);
    screen::slideX(UI_CLRSEQSCREBNSobj, wd / 2, kPanelInSeconds);
    screen::slideY(UI_TpBar, screen::aboveTop(h), kBarsLeaveSeconds);
    screen::slideY(UI_BttmBar, screen::belowBottom(h), kBarsLeaveSeconds);
}

void GameplayMang::Fwork0() {
    steps::spawn(world(), ClrFwork0, kFirework0At);
    schedule("Fwork1", kAfterFirework0);
}

void GameplayMang::Fwork1() {
    steps::spawn(world(), ClrFwork1, kFirework1At);
    schedule("Fwork2", kAfterFirework1);
}

void GameplayMang::Fwork2() {
    steps::spawn(world(), ClrFwork0, kFirework2At);
    schedule("Fwork3", kAfterFirework2);
}

void GameplayMang::Fwork3() {
    steps::spawn(world(), ClrFwork0, kFirework3At);
    schedule("LdNxtStg", kAfterFirework3);
}

// The run's lives, score and stars go on into the next stage; its own start resets the rest.
// A long time bonus can still be counting when the load comes (the count takes a frame per
// second left): what it has not counted yet is paid first, so none of it is lost.
void GameplayMang::LdNxtStg() {
    payRestOfBonus();
    world().loadScene(Str_NxtStg);
}

} // namespace game
