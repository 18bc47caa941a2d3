/*
 * Swaps the running track for this scene's in two steps: start removes the old one, and newTrack
 * spawns its successor after the delay.
 */
#include "frontend/StageMusic.h"

#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace game {

namespace {
constexpr double kTitleMusicDelay = 0.01;
constexpr double kStageMusicDelay = 7;
} // namespace

void StageMusic::start() {
    if (!changTrack) return;
    thisMusic = world().findWithTag(tags::kMusic);
    if (thisMusic) thisMusic->destroy();
    schedule("newTrack", isTitScrn ? kTitleMusicDelay : kStageMusicDelay);
}

void StageMusic::newTrack() {
    mw::SceneObject* track = steps::spawn(world(), plyWhMusic);
    // Assigned before the null test, so a spawn that yields nothing leaves the handle empty.
    thisMusic = track;
    if (!track) return;
    if (auto* source = track->getComponent<mw::AudioSource>())
        source->setVolume(mw::prefs(world()).getFloat(prefkeys::kMusicVolume));
    // Reached even when the track has no audio source; only the volume step is skipped.
    track->keepAcrossLoads();
}

} // namespace game
