/*
 * Enters the stage's behaviours in the component registry and adds two content rules: one looks at
 * a single object and wants a body beside a lane mover, the other looks at a whole scene and wants
 * both edge objects. Both rules work from object facts alone and return a message, or an empty
 * string when there is nothing to report. laneMover decides for both what a lane object is, so a
 * new kind of mover is added in one place, kLaneMovers.
 */
#include "world/WorldRegistration.h"

#include <algorithm>
#include <string>

#include "platform/content/ContentRules.h"
#include "platform/core/GameState.h"
#include "platform/core/TypeInfo.h"
#include "world/AutoDel.h"
#include "world/AutoPos.h"
#include "world/BolderMang.h"
#include "world/BolderRot.h"
#include "world/CarHornMngr.h"
#include "world/CrocAnim.h"
#include "world/DivScalX.h"
#include "world/FX_rotat.h"
#include "world/FrgHeadManager.h"
#include "world/Frg_CrCtrl.h"
#include "world/IslandSnk.h"
#include "world/MyTurtAnims.h"
#include "world/PingPongScale.h"
#include "world/PlaneMgr.h"
#include "world/PlaneSpwn.h"
#include "world/RoadStr.h"
#include "world/RotatingBridge.h"
#include "world/RvrObj.h"
#include "world/ScreenEdges.h"
#include "world/SnakSFX.h"
#include "world/SnkAnim.h"
#include "world/SplashFX.h"
#include "world/TurtleDis.h"

namespace game {

namespace {
// Behaviours that drive a body of their own from one screen edge to the other.
constexpr const char* kLaneMovers[] = {"Frg_CrCtrl", "RvrObj"};

// Compares whole type names, so the strings in kLaneMovers must match the names in the facts
// exactly.
bool has(const mw::ObjectFacts& object, const std::string& type) {
    return std::find(object.components.begin(), object.components.end(), type) != object.components.end();
}

// Returns the first match in kLaneMovers order, or null for an object that is no lane mover.
const char* laneMover(const mw::ObjectFacts& object) {
    for (const char* type : kLaneMovers)
        if (has(object, type)) return type;
    return nullptr;
}

void addContentRules() {
    // A vehicle is driven through its own body, a river object moves its own body.
    mw::addContentRule([](const mw::ObjectFacts& object) -> std::string {
        const char* mover = laneMover(object);
        if (!mover || has(object, "RigidBody")) return {};
        return std::string("has ") + mover + " but no RigidBody of its own to move";
    });
    // Lane objects wrap between the two screen edges, found by name when they start.
    mw::addSceneRule([](const std::vector<mw::ObjectFacts>& objects) -> std::string {
        // One lane object is enough to need the edges; the first one found serves as the example
        // in the message.
        const auto mover = std::find_if(objects.begin(), objects.end(),
                                        [](const mw::ObjectFacts& o) { return laneMover(o) != nullptr; });
        if (mover == objects.end()) return {};
        std::string missing;
        for (const char* edge : {edges::kLow, edges::kHigh}) {
            const bool found = std::any_of(objects.begin(), objects.end(),
                                           [edge](const mw::ObjectFacts& o) { return o.name == edge; });
            // With both edges absent this builds "LH_ScrnColl" and "RH_ScrnColl", joined by the
            // word and.
            if (!found) missing += std::string(missing.empty() ? "" : " and ") + "\"" + edge + "\"";
        }
        if (missing.empty()) return {};
        return std::string("the scene has lane objects (") + laneMover(*mover) + " on \"" + mover->name +
               "\") but no object named " + missing + " for them to wrap at";
    });
}
} // namespace

void registerWorldTypes() {
    mw::ComponentRegistry::instance()
        .add<Frg_CrCtrl, CarHornMngr, RoadStr, RvrObj, TurtleDis, MyTurtAnims, CrocAnim, IslandSnk, BolderMang, BolderRot,
             PlaneSpwn, PlaneMgr, RotatingBridge, SnakSFX, SnkAnim, FrgHeadManager, SplashFX, FX_rotat, AutoDel, AutoPos,
             DivScalX, PingPongScale>();
    addContentRules();
}

// Hands over the flag's address, not a copy of its present value.
void addWorldState(mw::GameState& state) { state.addFlag("restStrs", &RoadStr::restStrs); }

} // namespace game
