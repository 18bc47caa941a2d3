/*
 * Keeps backend_ non-null from construction on, so backend() can dereference it unchecked.
 */
#include "platform/audio/Audio.h"

namespace mw {

Audio::Audio(World&) : backend_(std::make_unique<NullAudioBackend>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

} // namespace mw
