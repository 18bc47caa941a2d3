/*
 * Turns label text into single-channel GL textures and keeps them by text, pixel size, wrap width
 * and alignment. get() looks a label up and, on a miss, opens the font at that size if needed and
 * rasterises. Each hit stamps the entry with the current frame number, and endFrame() uses those
 * stamps to free labels that have gone unused, so it has to be called once per frame. Creating,
 * freeing and destroying all make GL calls and need the context to be current.
 */
#include "platform/render/gl/TextCache.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/TextAlignment.h"

namespace mw::gl {

namespace {
// About two seconds at the stage's frame rate: long enough that a label shown every other
// moment keeps its texture, short enough that a ticking timer does not pile textures up.
constexpr std::uint64_t kUnusedFrames = 200;

int ttfAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left: break;
    }
    // Left, and a value outside the enumeration, end up here.
    return TTF_WRAPPED_ALIGN_LEFT;
}

// The glyphs' coverage, one byte a pixel, rows top down.
std::vector<std::uint8_t> coverage(SDL_Surface* surface) {
    // Reads each pixel as 32 bits, so the surface must have that format, as SDL_ttf's blended
    // rendering produces. The mask and shift pick out alpha: with alpha in the top byte,
    // 0x80FFFFFF becomes 0x80.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    const SDL_PixelFormat* format = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped on the byte pointer
        // before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>((row[x] & format->Amask) >> format->Ashift);
    }
    SDL_UnlockSurface(surface);
    return out;
}

} // namespace

void TextCache::FontClose::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

TextCache::TextCache(std::string fontPath) : fontPath_(std::move(fontPath)) {
    // TTF_Init returns 0 on success. The flag also keeps the destructor from calling TTF_Quit
    // without a matching start.
    started_ = TTF_Init() == 0;
    if (!started_) logLine(std::string("text: the font library does not start (") + TTF_GetError() + "); labels are not drawn");
}

TextCache::~TextCache() {
    for (auto& [key, entry] : labels_)
        if (entry.label.texture) glDeleteTextures(1, &entry.label.texture);
    // Fonts must be closed before TTF_Quit, and members are destroyed only after this body has
    // run, hence the explicit clear.
    fonts_.clear();
    if (started_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    // One failed open, at whatever size, stops all later lookups, including sizes already open.
    // Labels already cached are still served, since get() finds them without asking for a font.
    if (!started_ || fontMissing_) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    TTF_Font* opened = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!opened) {
        fontMissing_ = true;
        logLine("text: cannot open the font '" + fontPath_ + "' (" + TTF_GetError() + "); labels are not drawn");
        return nullptr;
    }
    fonts_.emplace(pixelSize, std::unique_ptr<TTF_Font, FontClose>(opened));
    return opened;
}

const TextCache::Label* TextCache::get(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment) {
    if (text.empty() || pixelSize < 1) return nullptr;
    Key key{text, pixelSize, wrapWidth, static_cast<int>(alignment)};
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        if (!font(pixelSize)) return nullptr;
        // A failed rasterisation is stored too, with texture 0, which is what keeps it from being
        // retried and logged every frame.
        it = labels_.emplace(std::move(key), Entry{rasterise(text, pixelSize, wrapWidth, alignment), 0}).first;
    }
    it->second.lastUsed = frame_;
    // Points into the map, whose nodes do not move, so it stays valid until endFrame() drops the
    // entry.
    return it->second.label.texture ? &it->second.label : nullptr;
}

TextCache::Label TextCache::rasterise(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment) {
    // Not checked for null: get() has just obtained this font successfully.
    TTF_Font* f = font(pixelSize);
    TTF_SetFontWrappedAlign(f, ttfAlign(alignment));
    // Drawn in white because only the alpha is kept; the shader supplies the colour.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    if (!surface) {
        logLine("text: cannot draw the label '" + shown + "' at " + std::to_string(pixelSize) + " px (" +
                TTF_GetError() + ")");
        return {};
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    Label label;
    if (surface->w > maxSize || surface->h > maxSize) {
        logLine("text: the label '" + shown + "' at " + std::to_string(pixelSize) + " px would be " +
                std::to_string(surface->w) + "x" + std::to_string(surface->h) + " pixels, more than this GPU takes (" +
                std::to_string(maxSize) + "); not drawn");
    } else {
        const std::vector<std::uint8_t> pixels = coverage(surface);
        label.width = surface->w;
        label.height = surface->h;
        glGenTextures(1, &label.texture);
        glBindTexture(GL_TEXTURE_2D, label.texture);
        // Rows are packed without padding. With GL's default alignment of 4, a label 5 pixels wide
        // would be read as 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, label.width, label.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    SDL_FreeSurface(surface);
    return label;
}

void TextCache::endFrame() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        // A label last used in frame 10 survives the end of frame 210 (difference 200) and goes at
        // the end of 211.
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.label.texture) glDeleteTextures(1, &it->second.label.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace mw::gl
