#include "frontend/Sett_Slid.h"

#include "frontend/MusicTag.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Slider.h"
#include "play/PrefKeys.h"
#include "play/SceneSteps.h"

namespace game {

float Sett_Slid::sliderValue() const {
    const auto* slider = object().getComponent<mw::Slider>();
    return slider ? slider->value() : 0;
}

void Sett_Slid::start() {
    mw::World& w = world();
    thsMus = w.findWithTag(kMusicTag);
    auto* slider = object().getComponent<mw::Slider>();
    if (!slider) return;
    if (isMus) slider->setValueWithoutNotify(w.prefs().getFloat(prefkeys::kMusicVolume));
    if (isSfx) slider->setValueWithoutNotify(w.prefs().getFloat(prefkeys::kEffectsVolume));
}

void Sett_Slid::CgeMusVol() {
    if (!thsMus) return;
    const float level = sliderValue();
    if (auto* source = thsMus->getComponent<mw::AudioSource>()) source->setVolume(level);
    world().prefs().setFloat(prefkeys::kMusicVolume, level);
}

void Sett_Slid::CgeSFXVol() {
    steps::spawn(world(), SFX_FX_TestObj);
    world().prefs().setFloat(prefkeys::kEffectsVolume, sliderValue());
}

} // namespace game
