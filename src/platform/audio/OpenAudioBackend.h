#pragma once
// The backend a windowed run plays through: SDL_mixer on the default audio device with the
// sounds of `soundsDir`, or, where no device can be opened (a server, CI), the silent backend
// after one log line, so the game plays on.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace mw {

std::unique_ptr<AudioBackend> openAudioBackend(const std::string& soundsDir);

} // namespace mw
