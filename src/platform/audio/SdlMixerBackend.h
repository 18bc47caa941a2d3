#pragma once
// Sound through SDL_mixer: the clips are synthesised in the background once the first frame is
// shown (or at once when one is played before its turn) and handed to the mixer as chunks when first played;
// each playing audio source has a mixer channel of its own. Engine-private: the game
// reaches it only as an AudioBackend from openAudioBackend().
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/MixerChannels.h"

struct Mix_Chunk;

namespace mw {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default audio device and prepares the sounds of `soundsDir`; nothing, with
    // `error` saying why, when there is no device. Only one can be open at a time.
    static std::unique_ptr<SdlMixerBackend> open(const std::string& soundsDir, std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void setVolume(AudioSource& source, float volume) override;
    bool isPlaying(const AudioSource& source) const override;
    void startBackgroundWork() override;

    int sampleRate() const { return sampleRate_; }
    bool hasClip(const std::string& name) const { return chunks_.count(name) > 0 || (clips_ && clips_->has(name)); }
    // The mixer's volume (0-128) on the source's channel, or -1 when it is not playing.
    int channelVolume(const AudioSource& source) const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    explicit SdlMixerBackend(int sampleRate);
    void prepare(const std::string& soundsDir);
    // The mixer's chunk of a clip, made on first use; null for a clip there is none of.
    Mix_Chunk* chunk(const std::string& name);
    void halt(int channel);
    void logOnce(const std::string& line);

    int sampleRate_;
    MixerChannels channels_{kChannels};
    std::unique_ptr<ClipCache> clips_;
    // Null for a clip the mixer refused, so that it is reported once.
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::set<std::string> logged_;
    std::set<std::string> missing_; // clip names already reported
};

} // namespace mw
