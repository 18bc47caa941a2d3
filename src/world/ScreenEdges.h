#pragma once
// The two screen-edge objects of a stage's lanes, found by their names. Every lane object that
// wraps drives from one to the other: "LH_ScrnColl" at the low-z edge, "RH_ScrnColl" at the
// high-z edge. Only their z is read.
#include <string>

#include "platform/core/Handles.h"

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

// The object names the content check looks for.
bool isEdgeName(const std::string& name);

} // namespace game::edges
