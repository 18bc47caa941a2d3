// A vehicle running the frog over in the shipped stages: the vehicle drives on as before (the
// frog it hits changes neither its speed nor its way; it used to take the vehicle's momentum, a
// few grams against the frog's two kilograms, and leave it parked in its lane for the rest of
// the stage), as do Stage4's boulders and Stage5's planes; and the frog's own death head comes
// out whole, clear of the road, and rises.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "ShippedStage.h"
#include "frog/FrogCtrl.h"
#include "platform/core/Handles.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "world/Frg_CrCtrl.h"

namespace {

using e2e::kFrame;
using e2e::ShippedStage;

// A shipped stage with its first frog in and standing, put in a vehicle's lane a little ahead
// of it; the vehicle is put mid-road (a teleport keeps the velocity) so that it meets the frog
// before it wraps.
struct RunOver {
    ShippedStage stage;
    mw::SceneObject* vehicle = nullptr;
    mw::SceneObject* frog = nullptr;
    mw::ComponentRef<game::FrogCtrl> ctrl;
    float speed = 0;
    float groundTop = 0; // the top of the ground the frog stood on

    RunOver(const std::string& scene, const std::string& vehicleName) : stage(scene) {
        stage.runTo(8.0);
        vehicle = stage.world.find(vehicleName);
        frog = stage.world.findWithTag("Player");
        if (!vehicle || !frog) return;
        ctrl = frog->getComponent<game::FrogCtrl>();
        speed = vehicle->getComponent<game::Frg_CrCtrl>()->rigBdy->velocity().z;
        groundTop = frog->position().y - 0.5f * frog->lossyScale().y * 1.8f; // the frog's box is 1.8 high
        const float ahead = speed > 0 ? 9.0f : -9.0f;
        vehicle->setPosition({vehicle->position().x, vehicle->position().y, -ahead / 2});
        frog->setPosition({vehicle->position().x, frog->position().y, ahead / 2});
    }
    bool dying() const { return ctrl && ctrl->isDying(); }
};

TEST(RunOver, EveryKindOfVehicleKeepsItsSpeedAndWayThroughTheFrogItHits) {
    // Stage2 has each kind: a car of each colour, the van, the lorry and the racer.
    for (const char* name : {"Road/Car_Blue0", "Road/Car0", "Road/Van0", "Road/Truck0", "Road/Racer0"}) {
        SCOPED_TRACE(name);
        RunOver run("Stage2", name);
        ASSERT_NE(run.vehicle, nullptr);
        ASSERT_NE(run.frog, nullptr);
        const game::Frg_CrCtrl& drive = *run.vehicle->getComponent<game::Frg_CrCtrl>();
        ASSERT_NEAR(run.speed, drive.sped, 1e-3f) << "coasting at its lane speed";
        bool runOver = false;
        float worstStride = 0;
        for (int i = 0; i < 300; ++i) {
            const float before = run.vehicle->position().z;
            run.stage.world.frame(kFrame);
            const float stride = run.vehicle->position().z - before;
            if (std::abs(stride) < 20) // not the wrap from one screen edge to the other
                worstStride = std::max(worstStride, std::abs(stride - run.speed * static_cast<float>(kFrame)));
            runOver = runOver || run.dying();
        }
        EXPECT_TRUE(runOver) << "the vehicle hit the frog";
        EXPECT_EQ(drive.rigBdy->velocity().z, run.speed) << "drives on at the speed it had";
        EXPECT_LT(worstStride, 1e-3f) << "and made its way every frame";
    }
}

// The other things that are pushed once and then coast, and kill the frog they hit: Stage4's
// boulders (a rock death) and Stage5's planes (a car death).
TEST(RunOver, BouldersAndPlanesKeepTheirSpeedThroughTheFrogTheyHit) {
    for (const auto& [scene, mover] : {std::pair{"Stage4", "Boulder"}, std::pair{"Stage5", "Plane"}}) {
        SCOPED_TRACE(mover);
        ShippedStage stage(scene);
        stage.runTo(8.0); // the first frog is in and standing
        mw::SceneObject* frog = stage.world.findWithTag("Player");
        ASSERT_NE(frog, nullptr);
        const mw::ComponentRef<game::FrogCtrl> ctrl(frog->getComponent<game::FrogCtrl>());
        // One on its way in from its spawn point beyond the road's end (z -44 or 46), still short
        // of the middle.
        mw::SceneObject* it = nullptr;
        for (int i = 0; i < 1500 && !it; ++i) {
            stage.world.frame(kFrame);
            for (mw::SceneObject* found : stage.world.allObjects())
                if (!it && found->name() == mover && std::abs(found->position().z) > 5 &&
                    found->position().z * found->getComponent<mw::RigidBody>()->velocity().z < 0)
                    it = found;
        }
        ASSERT_NE(it, nullptr);
        const mw::ComponentRef<mw::RigidBody> body(it->getComponent<mw::RigidBody>());
        // Met mid-road, where there is ground to stand on.
        for (int i = 0; i < 1500 && body && std::abs(it->position().z) > 20; ++i) stage.world.frame(kFrame);
        ASSERT_TRUE(body);
        const mw::Vec3 velocity = body->velocity();
        const float ahead = velocity.z > 0 ? 9.0f : -9.0f;
        frog->setPosition({it->position().x, frog->position().y, it->position().z + ahead});
        bool hit = false;
        for (int i = 0; i < 300 && body; ++i) {
            stage.world.frame(kFrame);
            hit = hit || !ctrl || ctrl->isDying(); // a rock death removes the frog at once
        }
        ASSERT_TRUE(body);
        EXPECT_TRUE(hit) << "it hit the frog";
        EXPECT_EQ(body->velocity(), velocity) << "and goes on as it came";
    }
}

// The head is the death's one sign once the frog has spun away through the road: it must come
// out at full strength, its whole face above the ground (and above the top of a car), and rise.
TEST(RunOver, TheFrogsOwnDeathHeadComesOutWholeClearOfTheRoadAndRises) {
    RunOver run("Stage1", "Road/Car0");
    ASSERT_NE(run.frog, nullptr);
    for (int i = 0; i < 300 && !run.dying(); ++i) run.stage.world.frame(kFrame);
    ASSERT_TRUE(run.dying()) << "the car hit the frog";
    const double hit = run.stage.world.time().time;
    mw::SceneObject* head = nullptr;
    while (!head && run.stage.world.time().time < hit + 0.5) {
        run.stage.world.frame(kFrame);
        head = run.stage.world.find("OwnDeathHead");
    }
    ASSERT_NE(head, nullptr) << "released";
    EXPECT_NEAR(run.stage.world.time().time - hit, 0.25, kFrame + 1e-6);
    EXPECT_EQ(head->parent(), nullptr) << "left behind by the frog";
    const mw::SceneObject* face = run.stage.world.find("OwnDeathHead/Face");
    ASSERT_NE(face, nullptr);
    const auto faceBottom = [&] { return face->position().y - 0.5f * face->lossyScale().y; };
    EXPECT_GT(face->getComponent<mw::MeshRenderer>()->colour.a, 0.95f) << "not faded with the frog";
    EXPECT_GT(faceBottom(), run.groundTop + 2.8f) << "clear of the road and of a car on it (2.74 high)";
    const float start = faceBottom();
    run.stage.runTo(run.stage.world.time().time + 1.0);
    EXPECT_NEAR(faceBottom() - start, 1.0f, 0.05f) << "rises one unit a second";
}

} // namespace
