/*
 * Passes a source's requests to the world's audio backend, which alone knows what is sounding:
 * isPlaying asks it each time, and no flag is kept here. Enabling and disabling drive play and
 * stop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mw {

void AudioSource::setVolume(float volume) {
    const float clamped = checks::clampUnit(volume);
    // Compared after clamping, so setting 3 on a source already at 1 does nothing.
    if (clamped == volume_) return;
    volume_ = clamped;
    if (isPlaying()) world().subsystem<Audio>().backend().setVolume(*this, volume_);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        logLine(checks::where(*this) + ": cannot play '" + clip + "' while inactive or disabled");
        return;
    }
    if (clip.empty()) {
        logLine(checks::where(*this) + ": has no clip to play");
        return;
    }
    world().subsystem<Audio>().backend().play(*this);
}

void AudioSource::stop() {
    // No Audio yet means nothing was ever played, and none is made just to say so.
    if (isPlaying()) world().findSubsystem<Audio>()->backend().stop(*this);
}

bool AudioSource::isPlaying() const {
    Audio* audio = world().findSubsystem<Audio>();
    return audio && audio->backend().isPlaying(*this);
}

// bind writes volume_ directly, past the clamp in setVolume, so it is checked here.
void AudioSource::awake() { volume_ = checks::checkedUnit(*this, "volume", volume_); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace mw
