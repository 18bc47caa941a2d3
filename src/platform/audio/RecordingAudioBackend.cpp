/*
 * Logs play, stop and volume requests in the order they come and keeps a list of playing sources,
 * which play and stop update and a volume change leaves alone.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace mw {

void RecordingAudioBackend::play(AudioSource& source) {
    note(AudioEvent::Kind::Play, source, source.volume());
    // Playing again is logged again but listed once.
    if (!isPlaying(source)) playing_.push_back(&source);
}

void RecordingAudioBackend::stop(AudioSource& source) {
    note(AudioEvent::Kind::Stop, source, source.volume());
    std::erase(playing_, &source);
}

void RecordingAudioBackend::setVolume(AudioSource& source, float volume) {
    note(AudioEvent::Kind::Volume, source, volume);
}

bool RecordingAudioBackend::isPlaying(const AudioSource& source) const {
    return std::find(playing_.begin(), playing_.end(), &source) != playing_.end();
}

void RecordingAudioBackend::note(AudioEvent::Kind kind, const AudioSource& source, float volume) {
    // Names are copied, so an event stays readable after its source is gone.
    events_.push_back({kind, source.object().name(), source.clip, volume, source.loop});
}

} // namespace mw
