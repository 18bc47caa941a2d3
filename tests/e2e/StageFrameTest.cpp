// What the rules take from a shipped stage's content, stage by stage: the goal count and the slots
// it names, the screen edges by name and tag, the start row, the HUD at its resting scales, a
// clock that starts white and turns red with its tagged ten-second warning, and the chain of
// next stages and unlock keys that the stage selection's buttons read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShippedStage.h"
#include "frontend/StgSlec_BttnUnlck.h"
#include "frontend/ScrnNv.h"
#include "platform/ui/Text.h"
#include "play/GameplayMang.h"

namespace {

using e2e::ShippedStage;
using game::GameplayMang;

struct StageCase {
    const char* scene;
    int goals;
    const char* next;      // the scene its clear loads
    const char* unlockKey; // the key its clear stores
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.scene; }

class StageFrame : public ::testing::TestWithParam<StageCase> {};

void expectScale(const mw::SceneObject* object, float x, float y, const char* what) {
    ASSERT_NE(object, nullptr) << what;
    EXPECT_FLOAT_EQ(object->localScale().x, x) << what;
    EXPECT_FLOAT_EQ(object->localScale().y, y) << what;
}

TEST_P(StageFrame, CarriesWhatTheRulesExpectOfAStage) {
    const StageCase& c = GetParam();
    ShippedStage stage(c.scene);
    const auto* manager = stage.world.findComponent<GameplayMang>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->hwManyGols, c.goals);
    EXPECT_EQ(manager->STR_CurScene, c.scene) << "a replay reloads this scene";
    EXPECT_EQ(manager->Str_NxtStg, c.next);
    EXPECT_EQ(manager->nxtStgUnlck_STR, c.unlockKey);
    for (int i = 0; i < c.goals; ++i) {
        const std::string tag = "Goal" + std::to_string(i);
        EXPECT_NE(stage.world.findWithTag(tag), nullptr) << "a stage of " << c.goals << " goals has a slot tagged " << tag;
    }
    for (const char* edge : {"LH_ScrnColl", "RH_ScrnColl"}) {
        const mw::SceneObject* byName = stage.world.find(edge);
        ASSERT_NE(byName, nullptr) << edge;
        EXPECT_EQ(byName->tag(), edge) << "the vehicles find the edge by name, the frog by tag";
    }
    EXPECT_NE(stage.world.findWithTag("StatPosColl"), nullptr);

    expectScale(stage.world.find("Frame/TopBar/Score"), 1, 1, "score");
    expectScale(stage.world.find("Frame/TopBar/Clock"), 1, 1, "clock");
    expectScale(stage.world.find("Frame/Main Camera/HudIcons/LivesHead"), 1.2f, 1.8f, "frog-head icon");
    expectScale(stage.world.find("Frame/TopBar/Stars"), 1.68f, 1.21f, "star counter");
    expectScale(stage.world.find("Frame/BottomBar/Lives"), 1.6f, 1.2f, "lives text");

    // The clock starts white; at ten seconds left it turns red and the warning sounds, once.
    const mw::Color red{1, 0, 0, 1};
    stage.runTo(7.0);
    ASSERT_TRUE(manager->Txt_Tmr);
    EXPECT_NE(manager->Txt_Tmr->colour, red);
    EXPECT_EQ(stage.world.findWithTag("10SecCntDwn"), nullptr);
    GameplayMang::curTme = 10.05f;
    stage.runTo(7.2);
    EXPECT_EQ(manager->Txt_Tmr->colour, red);
    EXPECT_EQ(stage.world.findAllWithTag("10SecCntDwn").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageFrame,
                         ::testing::Values(StageCase{"Stage1", 2, "Stage2", "Stage2Unlck"},
                                           StageCase{"Stage2", 3, "Stage3", "Stage3Unlck"},
                                           StageCase{"Stage3", 4, "Stage4", "Stage4Unlck"},
                                           StageCase{"Stage4", 4, "Stage5", "Stage5Unlck"},
                                           StageCase{"Stage5", 4, "Stage6", "Stage6Unlck"},
                                           // The last stage unlocks nothing new: its key is its own.
                                           StageCase{"Stage6", 4, "StgSlec", "Stage6Unlck"}),
                         [](const auto& info) { return std::string(info.param.scene); });

// Each stage button of the stage selection loads its stage and opens on the key the stage
// before it stores.
TEST(StageSelection, EachButtonLoadsItsStageAndOpensOnTheKeyTheStageBeforeStores) {
    ShippedStage select("StgSlec");
    for (int i = 1; i <= 6; ++i) {
        const std::string stage = "Stage" + std::to_string(i);
        const mw::SceneObject* button = select.world.find("Stages/Btn_Stage" + std::to_string(i));
        ASSERT_NE(button, nullptr) << stage;
        const auto* nav = button->getComponent<game::ScrnNv>();
        ASSERT_NE(nav, nullptr) << stage;
        EXPECT_EQ(nav->sceName, stage);
        if (i == 1) continue; // open from the start
        const auto* lock = button->getComponent<game::StgSlec_BttnUnlck>();
        ASSERT_NE(lock, nullptr) << stage;
        EXPECT_EQ(lock->Str_UnlckPrf, stage + "Unlck");
    }
}

// The last stage's clear leads back to the stage selection.
TEST(LastStage, ItsClearLeadsBackToTheStageSelection) {
    ShippedStage stage("Stage6");
    GameplayMang::lvesCnt = 4;
    double t = 7.0;
    for (int slot = 0; slot < 4; ++slot, t += 2.2) {
        stage.runTo(t);
        stage.flyAt(*stage.world.find("Goals/Goal" + std::to_string(slot)));
        stage.runTo(t + 0.6);
        ASSERT_EQ(GameplayMang::curGoalCnt, slot + 1) << "the frog flown at Goal" << slot;
    }
    while (stage.world.sceneName() == "Stage6" && stage.world.time().time < t + 9) stage.world.frame(e2e::kFrame);
    EXPECT_EQ(stage.world.sceneName(), "StgSlec");
}

} // namespace
