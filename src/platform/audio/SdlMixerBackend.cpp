/*
 * Plays audio sources on SDL_mixer channels. open() claims the device, prepares the clips at the
 * device's real rate and registers the end-of-channel callback. play() gets a chunk for the clip,
 * starts it on a free channel and records the pair in channels_, where stop, setVolume and
 * isPlaying look the source up. The audio thread only marks channels as finished; play, stop and
 * setVolume call reap() before they use the table.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipBank.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/Synth.h"
#include "platform/audio/WavBytes.h"
#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/MessageText.h"

namespace mw {

namespace {

// The mixer's end-of-channel callback is a plain function on the audio thread; it finds the
// open backend's channel table here. Set only while a backend is open.
std::atomic<MixerChannels*> g_channels{nullptr};
// Claimed first in open(), and given back on each failing path and at the end of the destructor.
std::atomic<bool> g_open{false};

void channelFinished(int channel) {
    // The acquire pairs with the release store in open(), so this thread sees a fully built table.
    if (MixerChannels* channels = g_channels.load(std::memory_order_acquire)) channels->markFinished(channel);
}

// MIX_MAX_VOLUME is 128, so 0.7 gives 89.6 and rounds to 90.
int mixerVolume(float volume) { return static_cast<int>(std::lround(checks::clampUnit(volume) * MIX_MAX_VOLUME)); }

std::string sdlError() {
    const char* text = SDL_GetError();
    return text && *text ? text : "no reason given";
}

} // namespace

void SdlMixerBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(const std::string& soundsDir, std::string& error) {
    // Tests and claims in one step, so two callers cannot both get through.
    if (g_open.exchange(true)) {
        error = "the audio device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = "no audio device (" + sdlError() + ")";
        g_open = false;
        return nullptr;
    }
    if (Mix_OpenAudio(kDefaultSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = "the audio device cannot be opened (" + sdlError() + ")";
        // No backend exists yet whose destructor would undo this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate than the one asked for.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(rate));
    backend->prepare(soundsDir);
    // Published before the callback is registered, so the first call finds the table.
    g_channels.store(&backend->channels_, std::memory_order_release);
    Mix_ChannelFinished(channelFinished);
    return backend;
}

SdlMixerBackend::SdlMixerBackend(int sampleRate) : sampleRate_(sampleRate) {}

SdlMixerBackend::~SdlMixerBackend() {
    // The callback goes first (the mixer changes it under its lock, so none is running after),
    // then the sounds, then the device.
    Mix_ChannelFinished(nullptr);
    g_channels.store(nullptr, std::memory_order_release);
    // -1 halts every channel, so none is playing a chunk when the chunks are freed.
    Mix_HaltChannel(-1);
    chunks_.clear();
    clips_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlMixerBackend::prepare(const std::string& soundsDir) {
    // Made at the device's rate, so the mixer only has to widen mono to the device's channels.
    clips_ = std::make_unique<ClipCache>(loadRecipes(soundsDir), sampleRate_);
}

void SdlMixerBackend::startBackgroundWork() {
    if (clips_) clips_->startWorker();
}

Mix_Chunk* SdlMixerBackend::chunk(const std::string& name) {
    // A stored null is returned too, so a refused clip is not tried again.
    if (const auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
    const std::optional<Clip> clip = clips_ ? clips_->take(name) : std::nullopt;
    if (!clip) return nullptr;
    const auto wav = wavBytes(*clip);
    // The mixer decodes into memory of its own, so `wav` may go when this returns; the 1 makes it
    // close the reader.
    Mix_Chunk* made = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!made)
        logLine("sounds: " + quote(name) + " cannot be handed to the mixer (" + sdlError() + "); it stays silent");
    chunks_.emplace(name, std::unique_ptr<Mix_Chunk, ChunkFree>(made));
    return made;
}

void SdlMixerBackend::logOnce(const std::string& line) {
    if (logged_.insert(line).second) logLine(line);
}

void SdlMixerBackend::halt(int channel) {
    Mix_HaltChannel(channel);
    channels_.release(channel);
}

void SdlMixerBackend::play(AudioSource& source) {
    channels_.reap();
    // A source has one channel, so playing again restarts it. This precedes the clip check: asking
    // for a missing sound still ends the old one.
    if (const int current = channels_.channelOf(source); current >= 0) halt(current);
    if (!hasClip(source.clip)) {
        if (missing_.insert(source.clip).second)
            logLine("sounds: there is no sound named " + quote(source.clip) + " (" + checks::where(source) +
                    " asked for it); it stays silent");
        return;
    }
    Mix_Chunk* sound = chunk(source.clip);
    if (!sound) return; // the mixer refused it, and that was reported
    const int channel = channels_.freeChannel();
    if (channel < 0) {
        logOnce("sounds: all " + std::to_string(kChannels) + " mixer channels are busy; sounds are dropped until one is free");
        return;
    }
    // Set before playing, so the first samples have the right level.
    Mix_Volume(channel, mixerVolume(source.volume()));
    // -1 repeats without end; 0 plays once.
    if (Mix_PlayChannel(channel, sound, source.loop ? -1 : 0) < 0) {
        logOnce("sounds: the mixer refused to play " + quote(source.clip) + " (" + sdlError() + ")");
        return;
    }
    channels_.assign(channel, source);
}

void SdlMixerBackend::stop(AudioSource& source) {
    channels_.reap();
    if (const int channel = channels_.channelOf(source); channel >= 0) halt(channel);
}

void SdlMixerBackend::setVolume(AudioSource& source, float volume) {
    channels_.reap();
    if (const int channel = channels_.channelOf(source); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

bool SdlMixerBackend::isPlaying(const AudioSource& source) const { return channels_.channelOf(source) >= 0; }

int SdlMixerBackend::channelVolume(const AudioSource& source) const {
    const int channel = channels_.channelOf(source);
    // Passing -1 reads the volume without changing it.
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

} // namespace mw
