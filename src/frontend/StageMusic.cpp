#include "frontend/StageMusic.h"

#include "frontend/MusicTag.h"
#include "game/SceneSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "play/PrefKeys.h"

namespace game {

namespace {
constexpr double kTitleDelay = 0.01;
constexpr double kStageDelay = 7;
} // namespace

void StageMusic::start() {
    if (!changTrack) return;
    thisMusic = world().findWithTag(kMusicTag);
    if (thisMusic) thisMusic->destroy();
    schedule("newTrack", isTitScrn ? kTitleDelay : kStageDelay);
}

void StageMusic::newTrack() {
    mw::SceneObject* track = steps::spawn(world(), plyWhMusic);
    thisMusic = track;
    if (!track) return;
    if (auto* source = track->getComponent<mw::AudioSource>())
        source->setVolume(mw::prefs(world()).getFloat(prefkeys::kMusicVolume));
    track->keepAcrossLoads();
}

} // namespace game
