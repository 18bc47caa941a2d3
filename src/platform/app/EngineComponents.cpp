/*
 * Adds the engine's physics, rendering, audio, interface and animation components to the shared
 * ComponentRegistry. It has to run before anything looks one of these types up in the registry by
 * name.
 */
#include "platform/app/EngineComponents.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPin.h"
#include "platform/ui/UiRect.h"

namespace mw {

void registerEngineComponents() {
    auto& registry = ComponentRegistry::instance();
    // Only the type is passed and no name, so this list doesn't show what a scene file must write.
    // A new engine component needs its header included above and a line here.
    registry.add<RigidBody>();
    registry.add<BoxCollider>();
    registry.add<FixedJoint>();
    registry.add<MeshRenderer>();
    registry.add<Light>();
    registry.add<Camera>();
    registry.add<AudioSource>();
    registry.add<UiRect>();
    registry.add<Text>();
    registry.add<Image>();
    registry.add<Button>();
    registry.add<Slider>();
    registry.add<CanvasGroup>();
    registry.add<EventSystem>();
    registry.add<UiPin>();
    registry.add<Animator>();
}

} // namespace mw
