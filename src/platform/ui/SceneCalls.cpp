#include "platform/ui/SceneCalls.h"

#include <string>

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace mw {

// Runs each call on the first component of its target that has the operation. The loader
// has checked both when the scene was read; a target may have gone since.
void runSceneCalls(const Component& source, const std::vector<OperationCall>& calls, const char* field) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const OperationCall& call = calls[i];
        const std::string entry = std::string(field) + "[" + std::to_string(i) + "] '" + call.op + "'";
        SceneObject* target = call.target.get();
        if (!target) {
            logLine(checks::where(source) + ": " + entry + " has no target object (it is gone or was never set)");
            continue;
        }
        bool ran = false;
        for (Component* c : target->getComponents<Component>()) {
            const auto it = c->type().operations.find(call.op);
            if (it == c->type().operations.end()) continue;
            it->second(*c);
            ran = true;
            break;
        }
        if (!ran)
            logLine(checks::where(source) + ": " + entry + ": nothing on '" + target->name() +
                    "' has that operation");
    }
}


} // namespace mw
