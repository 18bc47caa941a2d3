#pragma once
// For headless runs: nothing is heard, but every request is kept in order so a run's dump
// (and tests) can tell which sounds would have played. It has no clock, so a clip counts as
// playing until it is stopped.
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace mw {

struct AudioEvent {
    enum class Kind { Play, Stop, Volume };
    Kind kind;
    std::string object; // the source's object's name
    std::string clip;
    float volume;
    bool loop;
    bool operator==(const AudioEvent&) const = default;
};

class RecordingAudioBackend final : public AudioBackend {
public:
    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void setVolume(AudioSource& source, float volume) override;
    bool isPlaying(const AudioSource& source) const override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

private:
    void note(AudioEvent::Kind kind, const AudioSource& source, float volume);

    std::vector<AudioEvent> events_;
    std::vector<const AudioSource*> playing_;
};

} // namespace mw
