#pragma once
// The calls a scene file wires to an interface event ({"target", "op"} entries): each runs the
// operation on the first component of its target that has it. The loader checked both when
// the scene was read; a target may have gone since, which is logged and skipped.
#include <vector>

#include "platform/core/FieldValue.h"

namespace mw {

class Component;

// `field` names the event in the log lines ("onClick").
void runSceneCalls(const Component& source, const std::vector<OperationCall>& calls, const char* field);

} // namespace mw
