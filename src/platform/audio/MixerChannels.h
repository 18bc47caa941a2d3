#pragma once
// Which audio source plays on which mixer channel. The mixer tells us from its own thread
// when a channel's sound has ended; that thread only raises the channel's flag here, and the
// game's thread frees the channel the next time it asks (reap), so no engine code ever runs
// on the audio thread.
#include <atomic>
#include <memory>
#include <vector>

namespace mw {

class AudioSource;

class MixerChannels {
public:
    explicit MixerChannels(int count);

    int count() const { return static_cast<int>(owners_.size()); }

    // From the audio thread: the channel's sound has ended.
    void markFinished(int channel) noexcept;

    // Frees every channel whose sound ended on its own. A source that finished is forgotten
    // here, so a source destroyed after its clip ended leaves nothing behind.
    void reap();

    // The channel the source is sounding on, or -1 (none, or its sound has ended).
    int channelOf(const AudioSource& source) const;
    // A channel with nothing on it, or -1 when every one is busy.
    int freeChannel() const;

    void assign(int channel, const AudioSource& source);
    // After the channel was halted: halting raises the flag too, and that must not free the
    // channel again once it has a new sound.
    void release(int channel);

private:
    std::vector<const AudioSource*> owners_;
    std::unique_ptr<std::atomic<bool>[]> finished_;
};

} // namespace mw
