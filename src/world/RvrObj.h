#pragma once
// A floating object of the river: a log (no flag), a turtle, a crocodile or an invisible
// moving death object. Its kinematic body drifts at `sped` toward one screen edge on every
// physics tick and carries what stands on it; past the edge it reappears at the other one,
// re-rolls the collectible it carries and, as a log or crocodile, vanishes for 0.2 s. A
// crocodile opens its jaw every 10 to 12 s and eats the frog standing on it.
//
// The frog reads LH_Edge and RH_Edge, the ends of the standing area: a frog that lands beyond
// one has missed the object. Drift, wraps and collectibles are in RvrObj.cpp, the crocodile's
// bite in RvrObjBite.cpp.
#include <vector>

#include "game/KeptRef.h"
#include "game/StandingArea.h"
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "world/ScreenEdges.h"

namespace mw {
class Collider;
}

namespace game {

class RvrObj final : public StandingArea {
public:
    // The fields both ticks read every frame come first, up to the screen edges, so that they
    // sit on the object's first lines next to those the tick walk has just read rather than on
    // lines of their own far into it.
    //
    // Up while a bite sequence's jaw moves, from its start until the jaw has shut; only then
    // does the crocodile's trigger bite.
    bool croc_MthIsOpn = false;
    bool isCroc = false;
    bool cnMve = false;
    bool lft = false;
    bool rgt = false;
    bool isTurtle = false;
    bool isDethObj = false;
    float sped = 0; // units per second, positive; lft or rgt gives the direction
    float crocMthTmr = 0;
    float nxtCrocMthOpen = 10; // whole seconds
    // Read on every tick, so each keeps what it found (see KeptRef.h); set by start, as are
    // the screen edges, "LH_ScrnColl" and "RH_ScrnColl".
    KeptRef<mw::ComponentRef<mw::RigidBody>> rigBdy;
    edges::Kept scrnEdges;
    mw::TemplateRef Prf_DethHead;
    mw::TemplateRef SFX_Scream;
    mw::TemplateRef SFX_crocCrunch;
    mw::TemplateRef Prf_CrocFrg;
    mw::ObjectRef thsCrocFrg;
    mw::ObjectRef croc_Moth;      // the jaw, turned about its own x
    mw::ObjectRef croc_DethPosit; // the point in the mouth
    std::vector<mw::ComponentRef<mw::MeshRenderer>> meshes;
    mw::ComponentRef<mw::MeshRenderer> par_Mesh;
    // LH_Edge and RH_Edge, the ends of the standing area, come from StandingArea.
    mw::ObjectRef thsBnsObj;
    mw::TemplateRef Prf_StrObj; // unset: the object never carries collectibles
    mw::TemplateRef Prf_TmeObj;

    // Only a crocodile needs the bite's parts and templates, and only a river object that
    // carries collectibles the collectible templates, so those may be left out.
    static void bind(mw::Fields<RvrObj>& f) {
        f.field("sped", &RvrObj::sped)
            .field("Prf_DethHead", &RvrObj::Prf_DethHead).optional()
            .field("SFX_Scream", &RvrObj::SFX_Scream).optional()
            .field("SFX_crocCrunch", &RvrObj::SFX_crocCrunch).optional()
            .field("Prf_CrocFrg", &RvrObj::Prf_CrocFrg).optional()
            .field("croc_Moth", &RvrObj::croc_Moth).optional()
            .field("croc_DethPosit", &RvrObj::croc_DethPosit).optional()
            .field("isCroc", &RvrObj::isCroc)
            .field("isTurtle", &RvrObj::isTurtle)
            .field("lft", &RvrObj::lft)
            .field("rgt", &RvrObj::rgt)
            .field("isDethObj", &RvrObj::isDethObj)
            .field<mw::ObjectRef>("LH_Edge", &RvrObj::LH_Edge).optional()
            .field<mw::ObjectRef>("RH_Edge", &RvrObj::RH_Edge).optional()
            .field("Prf_StrObj", &RvrObj::Prf_StrObj).optional()
            .field("Prf_TmeObj", &RvrObj::Prf_TmeObj).optional();
        f.op("CrocBiteSeq", &RvrObj::CrocBiteSeq)
            .op("InstanDethHed", &RvrObj::InstanDethHed)
            .op("TnOnMesh", &RvrObj::TnOnMesh)
            .op("TnOnStr", &RvrObj::TnOnStr);
    }

    // Drift, wraps and collectibles (RvrObj.cpp).
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void TnOnStr();
    void TnOnMesh();

    // The crocodile's bite (RvrObjBite.cpp).
    void CrocBiteSeq();
    void InstanDethHed();
    void onTriggerEnter(mw::Collider& other) override;

private:
    void wrapTo(const mw::SceneObject& edge);
    void showMeshes(bool on);
    void runMouthTimer();
    // The jaw snaps over the seconds before a bite, so that a player sees it coming.
    void warnOfBite(double seconds);
    void clearShutJaw();

    double jawShutAt_ = 0; // game time at which the latest bite's jaw has shut
};

} // namespace game
