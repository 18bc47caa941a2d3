/*
 * Keeps an owner and an atomic finished flag for each channel. The audio thread writes only the
 * flags through markFinished; the owners belong to the game's thread and need no lock.
 */
#include "platform/audio/MixerChannels.h"

namespace mw {

MixerChannels::MixerChannels(int count)
    : owners_(static_cast<std::size_t>(count), nullptr), finished_(std::make_unique<std::atomic<bool>[]>(owners_.size())) {}

void MixerChannels::markFinished(int channel) noexcept {
    if (channel >= 0 && channel < count()) finished_[channel].store(true, std::memory_order_release);
}

void MixerChannels::reap() {
    for (int c = 0; c < count(); ++c)
        if (finished_[c].exchange(false, std::memory_order_acq_rel)) owners_[c] = nullptr;
}

// A raised flag already counts as ended, even before reap clears the owner.
int MixerChannels::channelOf(const AudioSource& source) const {
    for (int c = 0; c < count(); ++c)
        if (owners_[c] == &source && !finished_[c].load(std::memory_order_acquire)) return c;
    return -1;
}

int MixerChannels::freeChannel() const {
    for (int c = 0; c < count(); ++c)
        if (!owners_[c]) return c;
    return -1;
}

void MixerChannels::assign(int channel, const AudioSource& source) { owners_[channel] = &source; }

void MixerChannels::release(int channel) {
    owners_[channel] = nullptr;
    finished_[channel].store(false, std::memory_order_release);
}

} // namespace mw
