/*
 * Sets the volume of the audio source on the same object once, from one of two preference keys.
 */
#include "frontend/SFXVolSet.h"

#include "game/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace game {

void SFXVolSet::awake() {
    auto* source = object().getComponent<mw::AudioSource>();
    // An object without an audio source is left as it is.
    if (!source) return;
    source->setVolume(mw::prefs(world()).getFloat(isIntroMus ? prefkeys::kMusicVolume : prefkeys::kEffectsVolume));
}

} // namespace game
