#include "platform/app/EngineComponents.h"

#include "platform/physics/PhysicsComponents.h"
#include "platform/render/PresentationComponents.h"

namespace mw {

void registerEngineComponents() {
    registerPhysicsComponents();
    registerPresentationComponents();
}

} // namespace mw
