#pragma once
// Where sounds are made. Audio sources hand themselves to the world's backend; the backend
// reads the clip name (a synthesised sound recipe), volume and loop flag from the source.
// A backend keeps a source only from play() until stop(): every source stops before it goes.
namespace mw {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the source's clip, or starts it again from the beginning.
    virtual void play(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
    // The source's volume changed while it was playing.
    virtual void setVolume(AudioSource& source, float volume) = 0;
    virtual bool isPlaying(const AudioSource& source) const = 0;
    // Work done ahead of need (making clips) may begin now: the game has shown its first
    // frame. Until then a backend does only what it is asked for.
    virtual void startBackgroundWork() {}
};

// For runs without sound: plays nothing, so nothing is ever playing.
class NullAudioBackend final : public AudioBackend {
public:
    void play(AudioSource&) override {}
    void stop(AudioSource&) override {}
    void setVolume(AudioSource&, float) override {}
    bool isPlaying(const AudioSource&) const override { return false; }
};

} // namespace mw
