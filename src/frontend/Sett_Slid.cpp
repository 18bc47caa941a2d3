/*
 * Ties a slider to a stored volume: start copies the preference into the slider, and the two
 * change handlers copy the slider back.
 */
#include "frontend/Sett_Slid.h"

#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"

namespace game {

// An object without a slider reads as 0, and the handlers would store that.
float Sett_Slid::sliderValue() const {
    const auto* slider = object().getComponent<mw::Slider>();
    return slider ? slider->value() : 0;
}

void Sett_Slid::start() {
    mw::World& w = world();
    // Looked up once, replacing what the scene put in thsMus; a track spawned later is not picked
    // up.
    thsMus = w.findWithTag(tags::kMusic);
    auto* slider = object().getComponent<mw::Slider>();
    if (!slider) return;
    if (isMus) slider->setValueWithoutNotify(mw::prefs(w).getFloat(prefkeys::kMusicVolume));
    // With both flags set, the effects level is the one shown.
    if (isSfx) slider->setValueWithoutNotify(mw::prefs(w).getFloat(prefkeys::kEffectsVolume));
}

void Sett_Slid::CgeMusVol() {
    if (!thsMus) return;
    const float level = sliderValue();
    if (auto* source = thsMus->getComponent<mw::AudioSource>()) source->setVolume(level);
    mw::prefs(world()).setFloat(prefkeys::kMusicVolume, level);
}

void Sett_Slid::CgeSFXVol() {
    steps::spawn(world(), SFX_FX_TestObj);
    mw::prefs(world()).setFloat(prefkeys::kEffectsVolume, sliderValue());
}

} // namespace game
