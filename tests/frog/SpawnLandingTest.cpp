// The first frog is pressed onto its row so hard that it crosses about 4 units in one physics
// step; the road under it is only half a unit thick. From every spawn height it must land on
// the road, not pass through it and fall for ever.
#include <gtest/gtest.h>

#include "FrogKit.h"

namespace frogtest {
namespace {

constexpr float kStanding = 0.4f; // half the frog's box above the road's top

TEST(FirstFrog, LandsOnTheThinRoadFromEverySpawnHeight) {
    for (int height = 1; height <= 10; ++height) {
        SCOPED_TRACE("spawned " + std::to_string(height) + " above the road");
        Yard yard;
        game::FrogCtrl& frog = yard.spawnFrog({kStartRowX, float(height), 0});
        yard.runFor(1.0);
        EXPECT_NEAR(frog.object().position().y, kStanding, 0.02f);
    }
}

} // namespace
} // namespace frogtest
