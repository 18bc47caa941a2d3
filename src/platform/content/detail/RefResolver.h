#pragma once
// Resolves the references a file wrote ({"ref": "Road/Lane1"}) to objects and components of
// its own tree. Paths start at a scene's top level, or below a template's root.
#include "platform/content/detail/Tree.h"
#include "platform/core/ErrorReport.h"

namespace mw::content {

// References of included templates were resolved when those were checked; only the ones still
// open (written by this file, overrides included) are looked up here.
void resolveRefs(Tree& tree, bool inTemplate, Report& report);

} // namespace mw::content
