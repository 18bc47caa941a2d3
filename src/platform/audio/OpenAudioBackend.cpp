/*
 * Tries the SDL mixer first and falls back to the silent backend, so the caller gets a backend
 * either way.
 */
#include "platform/audio/OpenAudioBackend.h"

#include "platform/audio/SdlMixerBackend.h"
#include "platform/core/Log.h"

namespace mw {

std::unique_ptr<AudioBackend> openAudioBackend(const std::string& soundsDir) {
    std::string error;
    if (auto mixer = SdlMixerBackend::open(soundsDir, error)) return mixer;
    logLine("audio: " + error + "; the game plays without sound");
    return std::make_unique<NullAudioBackend>();
}

} // namespace mw
