// The shipped crocodile's bite: the frog standing on it when the jaw starts to open is swallowed
// (the swallowed frog goes to the mouth, under the crocodile), the life is lost, and the death
// head comes up at the mouth a second later.
#include <gtest/gtest.h>

#include "ShippedStage.h"
#include "frog/DeathHeadMgr.h"
#include "frog/FrogCtrl.h"
#include "play/GameplayMang.h"
#include "world/RvrObj.h"

namespace {

using e2e::ShippedStage;
using game::GameplayMang;

TEST(CrocBite, TheFrogOnAShippedCrocodileIsSwallowedAndItsDeathHeadRisesAtTheMouth) {
    ShippedStage stage("Stage3");
    GameplayMang::lvesCnt = 4;
    mw::SceneObject* crocObject = stage.world.find("River/Crocodile0");
    ASSERT_NE(crocObject, nullptr);
    auto* croc = crocObject->getComponent<game::RvrObj>();
    ASSERT_TRUE(croc && croc->isCroc);

    stage.runTo(7.0);
    mw::SceneObject* frog = stage.world.findWithTag("Player");
    ASSERT_NE(frog, nullptr);
    // Dropped on the crocodile's back, near its tail, so that the ride lasts until the first bite
    // (10.75 to 12.75 s after the stage starts).
    const mw::Vec3 back = crocObject->position();
    frog->setPosition({back.x, 1.5f, back.z - 2.5f});
    stage.runTo(7.5);
    ASSERT_EQ(frog->getComponent<game::FrogCtrl>()->curCollObj.get(), crocObject) << "the frog landed on the crocodile";

    while (!croc->croc_MthIsOpn && stage.world.time().time < 13.5) stage.world.frame(e2e::kFrame);
    ASSERT_TRUE(croc->croc_MthIsOpn) << "the jaw opened";
    stage.world.frame(e2e::kFrame);
    EXPECT_EQ(stage.world.findWithTag("Player"), nullptr) << "the frog is gone at once";
    ASSERT_TRUE(croc->thsCrocFrg) << "the swallowed frog (Prf_CrocFrg)";
    EXPECT_EQ(croc->thsCrocFrg->parent(), crocObject);
    EXPECT_EQ(GameplayMang::lvesCnt, 3);

    EXPECT_EQ(stage.world.findComponent<game::DeathHeadMgr>(), nullptr);
    const double bite = stage.world.time().time;
    stage.runTo(bite + 1.05);
    const auto* head = stage.world.findComponent<game::DeathHeadMgr>();
    ASSERT_NE(head, nullptr) << "Prf_DethHead comes at 1 s";
    const mw::Vec3 mouth = croc->croc_DethPosit->position();
    EXPECT_NEAR(head->object().position().z, mouth.z, 1.0f) << "the head rises where the mouth is";
    EXPECT_GT(head->object().position().y, mouth.y + 1.5f);
}

} // namespace
