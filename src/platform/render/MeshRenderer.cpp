/*
 * Copies a whole material into the component and, on awake, replaces an unknown primitive name.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"

namespace mw {

void MeshRenderer::setMaterial(const Material& m) {
    materialName = m.name;
    colour = m.colour;
    unlit = m.unlit;
}

void MeshRenderer::awake() {
    if (parsePrimitive(primitive)) return;
    logLine(checks::where(*this) + ": unknown primitive '" + primitive + "' (known: " + knownPrimitives() +
            "); drawing a box");
    // Overwritten only after the message, which quotes the bad name.
    primitive = "box";
}

} // namespace mw
