#pragma once
// A rotate-to aimed at one world Euler angle of an object that may sit under turned parents:
// the tweens turn local angles, so the world target is taken into the parent's frame once,
// when the tween is made, with the object's other world angles kept as they are then.
#include "platform/tween/Tweens.h"

namespace game {

enum class EulerAxis { X = 0, Y = 1, Z = 2 };

mw::TweenHandle rotateToWorldAngle(mw::Tweens& tweens, mw::SceneObject& object, EulerAxis axis, float degrees);

} // namespace game
