/*
 * Fills the shared ComponentRegistry with the drawing, sound, interface and animation types,
 * pairing each with a string. The strings match the class names but are separate from them:
 * renaming a class leaves its string as it was, while changing a string changes the name the type
 * is registered under.
 */
#include "platform/render/PresentationComponents.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace mw {

void registerPresentationComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<Camera>("Camera");
    registry.add<AudioSource>("AudioSource");
    registry.add<UiRect>("UiRect");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<EventSystem>("EventSystem");
    registry.add<Animator>("Animator");
}

} // namespace mw
