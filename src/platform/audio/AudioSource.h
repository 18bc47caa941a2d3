#pragma once
// A sound on an object. With playOnAwake it plays whenever it becomes active (the object is
// made or shown); it stops when it is disabled, hidden or destroyed, so a backend never
// holds a source that is gone.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class AudioSource : public Component {
public:
    std::string clip; // the name of a synthesised sound recipe
    bool loop = false;
    bool playOnAwake = true;

    static void bind(Fields<AudioSource>& f) {
        f.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume_)
            .field("loop", &AudioSource::loop)
            .field("playOnAwake", &AudioSource::playOnAwake);
    }

    float volume() const { return volume_; }
    // Clamped to [0, 1]; a playing clip follows at once.
    void setVolume(float volume);

    // Only an active, enabled source with a clip plays; anything else is logged and ignored.
    void play();
    void stop();
    bool isPlaying() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    float volume_ = 1;
};

} // namespace mw
