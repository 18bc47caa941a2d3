#pragma once
// The world's sound: which backend its audio sources play through. Silent until the
// application gives it a real one (or a recording one for headless runs).
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Subsystem.h"

namespace mw {

class World;

class Audio final : public Subsystem {
public:
    explicit Audio(World&);

    AudioBackend& backend() { return *backend_; }
    // Takes the backend over; null puts the silent one back.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The backend may start on work ahead of need (see AudioBackend).
    void startBackgroundWork() { backend_->startBackgroundWork(); }

private:
    std::unique_ptr<AudioBackend> backend_;
};

} // namespace mw
