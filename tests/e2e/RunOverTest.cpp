// In the shipped stages a vehicle that runs a frog over drives on as before: the frog it hits
// changes neither its speed nor its way (it used to take the vehicle's momentum, a few grams
// against the frog's two kilograms, and leave it parked in its lane for the rest of the stage).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShippedStage.h"
#include "frog/FrogCtrl.h"
#include "platform/core/Handles.h"
#include "world/Frg_CrCtrl.h"

namespace {

using e2e::kFrame;
using e2e::ShippedStage;

TEST(RunOver, EveryKindOfVehicleKeepsItsSpeedAndWayThroughTheFrogItHits) {
    // Stage2 has each kind: a car of each colour, the van, the lorry and the racer.
    for (const char* name : {"Road/Car_Blue0", "Road/Car0", "Road/Van0", "Road/Truck0", "Road/Racer0"}) {
        SCOPED_TRACE(name);
        ShippedStage stage("Stage2");
        stage.runTo(8.0); // the first frog is in and standing
        mw::SceneObject* vehicle = stage.world.find(name);
        mw::SceneObject* frog = stage.world.findWithTag("Player");
        ASSERT_NE(vehicle, nullptr);
        ASSERT_NE(frog, nullptr);
        const mw::ComponentRef<game::FrogCtrl> ctrl(frog->getComponent<game::FrogCtrl>());
        const game::Frg_CrCtrl& drive = *vehicle->getComponent<game::Frg_CrCtrl>();
        const float speed = drive.rigBdy->velocity().z;
        ASSERT_NEAR(speed, drive.sped, 1e-3f) << "coasting at its lane speed";

        // Mid-road (a teleport keeps the velocity), with the frog sitting in the lane a little
        // ahead of it.
        const float ahead = speed > 0 ? 9.0f : -9.0f;
        vehicle->setPosition({vehicle->position().x, vehicle->position().y, -ahead / 2});
        frog->setPosition({vehicle->position().x, frog->position().y, ahead / 2});
        bool runOver = false;
        float worstStride = 0;
        for (int i = 0; i < 300; ++i) {
            const float before = vehicle->position().z;
            stage.world.frame(kFrame);
            const float stride = vehicle->position().z - before;
            if (std::abs(stride) < 20) // not the wrap from one screen edge to the other
                worstStride = std::max(worstStride, std::abs(stride - speed * static_cast<float>(kFrame)));
            runOver = runOver || (ctrl && ctrl->isDying());
        }
        EXPECT_TRUE(runOver) << "the vehicle hit the frog";
        EXPECT_EQ(drive.rigBdy->velocity().z, speed) << "drives on at the speed it had";
        EXPECT_LT(worstStride, 1e-3f) << "and made its way every frame";
    }
}

} // namespace
