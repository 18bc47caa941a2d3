#include "frontend/SFXVolSet.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "play/PrefKeys.h"

namespace game {

void SFXVolSet::awake() {
    auto* source = object().getComponent<mw::AudioSource>();
    if (!source) return;
    source->setVolume(mw::prefs(world()).getFloat(isIntroMus ? prefkeys::kMusicVolume : prefkeys::kEffectsVolume));
}

} // namespace game
