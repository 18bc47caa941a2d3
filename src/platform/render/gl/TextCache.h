#pragma once
// Labels rendered by SDL_ttf into textures, kept while they are in use: a label that stays
// the same from frame to frame is rasterised once. A label that changes (a running score)
// leaves its old textures unused, and those are freed after a while. Engine-private (it
// includes GL).
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/TextAlignment.h"

namespace mw::gl {

class TextCache {
public:
    struct Label {
        GLuint texture = 0;
        int width = 0, height = 0; // pixels
    };

    // The font is opened at each pixel size as labels ask for it. A font that cannot be
    // opened is reported once, and labels are then not drawn.
    explicit TextCache(std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label's texture: one channel of coverage, rows from the top. `wrapWidth` 0 breaks
    // lines only at newlines; otherwise also where a line would grow wider. Null when there
    // is nothing to draw (empty text, no font) or it cannot be rasterised; that is reported
    // once per label, which is then not tried again while it stays in use.
    const Label* get(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment);

    // Ends a frame: labels unused for a while are freed.
    void endFrame();
    std::size_t size() const { return labels_.size(); }

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        Label label;
        std::uint64_t lastUsed = 0;
    };
    struct FontClose {
        void operator()(TTF_Font* font) const;
    };

    TTF_Font* font(int pixelSize);
    Label rasterise(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment);

    std::string fontPath_;
    bool started_ = false;
    bool fontMissing_ = false;
    std::map<int, std::unique_ptr<TTF_Font, FontClose>> fonts_;
    std::map<Key, Entry> labels_;
    std::uint64_t frame_ = 0;
};

} // namespace mw::gl
