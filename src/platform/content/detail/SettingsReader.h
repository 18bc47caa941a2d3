#pragma once
// The "settings" of a scene file: fixed step, gravity, layer names and the layer pairs that
// do not collide.
#include "platform/content/detail/ValueReader.h"
#include "platform/core/SceneSettings.h"

namespace mw::content {

SceneSettings readSettings(const Json& j, ValueReader& reader);

} // namespace mw::content
