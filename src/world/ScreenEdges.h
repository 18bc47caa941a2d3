#pragma once
// The two screen-edge objects of a stage's lanes, found by their names. Every lane object that
// wraps drives from one to the other: "LH_ScrnColl" at the low-z edge, "RH_ScrnColl" at the
// high-z edge. Only their z is read.
#include <cstdint>
#include <string>

#include "platform/core/Handles.h"
#include "platform/core/World.h"

namespace mw {
class Behaviour;
}

namespace game::edges {

inline constexpr const char* kLow = "LH_ScrnColl";
inline constexpr const char* kHigh = "RH_ScrnColl";

// Finds both edges for `who`. The content check refuses a scene with lane objects and no
// edges; should one be made without them anyway, this logs one line naming what is missing,
// and the object drives on without wrapping at that edge.
void find(const mw::Behaviour& who, mw::ObjectRef& low, mw::ObjectRef& high);

// Both edges of one lane object, which reads them every frame: kept as game/KeptRef.h keeps a
// handle (what was found stays good while the world's structure version does), with one look
// at that version for the two.
class Kept {
public:
    struct Found {
        const mw::SceneObject* low = nullptr;
        const mw::SceneObject* high = nullptr;
    };
    // Finds both for `who` (find above) and keeps them.
    void find(const mw::Behaviour& who);
    Found get() const {
        if (world_ && world_->structureVersion() == seenAt_) [[likely]]
            return found_;
        return lookUp();
    }
    const mw::ObjectRef& low() const { return low_; }
    const mw::ObjectRef& high() const { return high_; }

private:
    Found lookUp() const;

    // What get() reads every frame first, so that in a behaviour that declares this first it
    // shares the lines the tick walk has just read; the edges' handles, read only on a look-up, last.
    mutable std::uint64_t seenAt_ = ~std::uint64_t{0};
    const mw::World* world_ = nullptr;
    mutable Found found_;
    mw::ObjectRef low_, high_;
};

// The object names the content check looks for.
bool isEdgeName(const std::string& name);

} // namespace game::edges
