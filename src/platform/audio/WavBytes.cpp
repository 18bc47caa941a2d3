/*
 * Turns a clip into a complete mono 16-bit WAV in memory: a 44-byte header written field by field
 * in file order, then the samples.
 */
#include "platform/audio/WavBytes.h"

#include <string_view>

namespace mw {

namespace {

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void tag(std::string_view four) { out_.insert(out_.end(), four.begin(), four.end()); }
    // WAV is little-endian whatever the machine is.
    void u16(std::uint32_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }

private:
    void bytes(std::uint32_t v, int count) {
        // Low byte first: 0x1234 with a count of 2 goes out as 34, then 12.
        for (int i = 0; i < count; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t>& out_;
};

} // namespace

std::vector<std::uint8_t> wavBytes(const Clip& clip) {
    constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Writer w(out);
    w.tag("RIFF");
    // This size leaves out the tag and itself, 8 of the 44 header bytes. Three samples give 6 data
    // bytes, so 42 here and 50 in all.
    w.u32(36 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(1); // PCM
    w.u16(kChannels);
    w.u32(rate);
    w.u32(rate * kChannels * kBytesPerSample);
    w.u16(kChannels * kBytesPerSample);
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    // The cast keeps the bits: -2 becomes 0xFFFE.
    for (const std::int16_t s : clip.samples) w.u16(static_cast<std::uint16_t>(s));
    return out;
}

} // namespace mw
