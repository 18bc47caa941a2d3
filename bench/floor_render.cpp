// The floor under the windowed figures, on bare SDL2, SDL_ttf and OpenGL: it draws again, frame
// by frame, the draw lists an engine benchmark recorded of what its renderer drew (draw_file.h:
// the camera's matrix, the light, every mesh instance in the engine's order, the interface's
// rectangles and labels), in a window of the same size on the current video driver, with the
// engine's shader text and primitive vertices, each frame finished and presented. So the GPU
// has the very same work and the figure is what the engine adds on top of it.
//
//   bench_floor_render DRAWS                  plays every frame; prints the median frame time
//   bench_floor_render DRAWS --compare PNG    the same, and compares its last frame's picture
//                                             with the engine's (PNG, as the engine wrote it)
//   bench_floor_render DRAWS --first-frame    opens, draws the first frame, says so on a line
//                                             of its own and exits: the start-up floor
//
// It prints one JSON object: {"median_ms", "frames"} and, with --compare, "pixels",
// "differing_pixels" (any channel differs) and "max_difference" (0-255).
#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw_file.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/gl/Shaders.h"

namespace {

// Sizes the per-shape arrays in Drawing; a number from the file beyond the last shape is clamped
// to it.
constexpr int kShapes = 5; // the engine's primitives, by their number

// Errors go to stderr, which leaves stdout to the JSON. It exits without unwinding, so callers may
// go on as if the checked value were good.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_floor_render: %s\n", why.c_str());
    std::exit(1);
}

// Needs a current context. The version line is put in front because GLSL wants it before other
// code, so the shared shader text must not bring its own. Compile results are not read one by one:
// a shader that failed to compile makes the link fail.
GLuint program(const char* vertex, const char* fragment) {
    const GLuint p = glCreateProgram();
    for (auto [kind, body] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const std::string source = std::string("#version 330 core\n") + body;
        const char* text = source.c_str();
        const GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &text, nullptr);
        glCompileShader(s);
        glAttachShader(p, s);
    }
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) fail("shaders do not link");
    return p;
}

// Labels rasterised by SDL_ttf into one-channel textures, each once while it is shown.
class Labels {
public:
    // Texture 0 marks text that could not be rasterised; the size is in pixels.
    struct Label {
        GLuint texture = 0;
        int width = 0, height = 0;
    };
    explicit Labels(std::string font) : font_(std::move(font)) {
        if (TTF_Init() != 0) fail("SDL_ttf does not start");
    }
    // Returns null when there is nothing to draw. The pointer stays good while other labels are
    // added, because a std::map does not move its elements.
    const Label* get(const drawfile::Item& item) {
        if (item.text.empty() || item.pixelSize < 1) return nullptr;
        // The key holds what changes the bitmap, so one text at 16 and 24 pixels makes two
        // textures. Colour is left out: it is a uniform at draw time, and one texture serves
        // differently coloured items.
        const Key key{item.text, item.pixelSize, item.wrapWidth, item.alignment};
        auto it = labels_.find(key);
        // A failed label is stored too, with texture 0, so it is not tried again on the next
        // frame.
        if (it == labels_.end()) it = labels_.emplace(key, rasterise(item)).first;
        return it->second.texture ? &it->second : nullptr;
    }

private:
    using Key = std::tuple<std::string, int, int, int>;
    Label rasterise(const drawfile::Item& item) {
        // A reference into the map: the first use of a size inserts a null, and the assignment
        // below fills that slot, so a font is opened once per size.
        TTF_Font*& font = fonts_[item.pixelSize];
        if (!font) font = TTF_OpenFont(font_.c_str(), item.pixelSize);
        if (!font) fail("cannot open the font " + font_);
        const int align[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        // The clamp keeps a number outside 0 to 2 from reading past the table.
        TTF_SetFontWrappedAlign(font, align[std::clamp(item.alignment, 0, 2)]);
        // Rendered in white, so the surface's alpha alone carries the glyph coverage. A wrap width
        // of 0 breaks lines at newlines only.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, item.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(item.wrapWidth));
        if (!s) return {};
        std::vector<unsigned char> coverage(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by the pitch in bytes, which can exceed the visible width, while
            // the coverage array is packed tightly.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                coverage[static_cast<std::size_t>(y * s->w + x)] =
                    static_cast<unsigned char>((row[x] & s->format->Amask) >> s->format->Ashift);
        }
        SDL_UnlockSurface(s);
        Label l{0, s->w, s->h};
        SDL_FreeSurface(s);
        glGenTextures(1, &l.texture);
        glBindTexture(GL_TEXTURE_2D, l.texture);
        // The default alignment of 4 would take the rows of a 5 pixel wide label to be 8 bytes
        // apart and skew the picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, l.width, l.height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return l;
    }
    std::string font_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Label> labels_;
};

// Holds the GL objects and replays one recorded frame per call of frame(): clear, then the meshes
// if there is a scene, then the interface on top. It must be built after the context is current,
// since its constructor already creates programs and buffers.
class Drawing {
public:
    explicit Drawing(const std::string& font) : labels_(font) {
        meshProgram_ = program(mw::gl::shaders::kMeshVertex, mw::gl::shaders::kMeshFragment);
        text_ = Ui(program(mw::gl::shaders::kInterfaceVertex, mw::gl::shaders::kInterfaceTextFragment));
        plain_ = Ui(program(mw::gl::shaders::kInterfaceVertex, mw::gl::shaders::kInterfacePlainFragment));
        // A name the linked program does not use gives -1, and GL ignores values sent to that
        // location.
        viewProjection_ = glGetUniformLocation(meshProgram_, "uViewProjection");
        toLight_ = glGetUniformLocation(meshProgram_, "uToLight");
        lightColour_ = glGetUniformLocation(meshProgram_, "uLightColour");
        ambient_ = glGetUniformLocation(meshProgram_, "uAmbient");
        glGenVertexArrays(kShapes, arrays_);
        glGenBuffers(kShapes, vertices_);
        glGenBuffers(1, &instances_);
        // A vertex array per shape joins that shape's own static vertices with the one instance
        // buffer they share.
        for (int i = 0; i < kShapes; ++i) {
            const auto mesh = mw::primitiveMesh(static_cast<mw::Primitive>(i));
            // Counts vertices, not triangles, as the meshes are drawn without an index buffer.
            counts_[i] = static_cast<GLsizei>(mesh.size());
            glBindVertexArray(arrays_[i]);
            glBindBuffer(GL_ARRAY_BUFFER, vertices_[i]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(mw::MeshVertex)), mesh.data(),
                         GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            // An attribute pointer remembers the buffer bound at the time of the call, so the
            // shape's vertices must still be bound here, and the instance buffer is bound only
            // afterwards.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(mw::MeshVertex),
                                  reinterpret_cast<const void*>(offsetof(mw::MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(mw::MeshVertex),
                                  reinterpret_cast<const void*>(offsetof(mw::MeshVertex, normal)));
            glBindBuffer(GL_ARRAY_BUFFER, instances_);
            // Nine locations: four for the model matrix, three for the normal matrix, one for the
            // colour and one for unlit. A divisor of 1 advances them per instance instead of per
            // vertex.
            for (GLuint a = 2; a <= 10; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
            pointInstances(0);
        }
        // Two triangles covering the unit square; the rectangle uniform sent with an item gives
        // its place and size.
        const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
        glGenVertexArrays(1, &quadArray_);
        glGenBuffers(1, &quadBuffer_);
        glBindVertexArray(quadArray_);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
    }

    void frame(const drawfile::Frame& f) {
        glViewport(0, 0, f.width, f.height);
        // glClear obeys the depth mask, so writing must be on or the old depths would stay.
        glDepthMask(GL_TRUE);
        glClearColor(f.background[0], f.background[1], f.background[2], 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (f.scene) meshes(f);
        interface(f);
    }

private:
    // The instance attributes (model 2-5, normal matrix 6-8, colour 9, unlit 10) from `first` on.
    static void pointInstances(std::size_t first) {
        // OpenGL 3.3 draws have no base instance, so a run is started by moving the pointers. An
        // Instance is 120 bytes: with first = 3 the base is 360, the model columns lie at 360,
        // 376, 392 and 408, the normal matrix starts at 424, the colour at 460 and unlit at 476.
        // The shape's vertex array and the instance buffer must both be bound.
        const std::size_t base = first * sizeof(Instance);
        const auto at = [](std::size_t b) { return reinterpret_cast<const void*>(b); };
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(base + offsetof(Instance, model) + c * 16));
        for (GLuint c = 0; c < 3; ++c)
            glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(base + offsetof(Instance, normalMatrix) + c * 12));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(base + offsetof(Instance, colour)));
        glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, sizeof(Instance), at(base + offsetof(Instance, unlit)));
    }

    // Uploads the frame's instances in one go, then draws neighbours that share shape, mirroring
    // and blending as one instanced call. The recorded order is kept rather than sorted, because
    // blending depends on it: two boxes, a sphere and a box take three calls of 2, 1 and 1
    // instances.
    void meshes(const drawfile::Frame& f) {
        glUseProgram(meshProgram_);
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, f.viewProjection);
        glUniform3fv(toLight_, 1, f.toLight);
        glUniform3fv(lightColour_, 1, f.lightColour);
        glUniform3fv(ambient_, 1, f.ambient);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Clearing keeps the capacity, so later frames seldom allocate.
        upload_.clear();
        for (const drawfile::Mesh& m : f.meshes) {
            // Shape, mirroring and blending are not copied: they select GL state and split the
            // runs, and the shader gets just the floats.
            Instance in;
            std::memcpy(in.model, m.model, sizeof in.model);
            std::memcpy(in.normalMatrix, m.normalMatrix, sizeof in.normalMatrix);
            std::memcpy(in.colour, m.colour, sizeof in.colour);
            in.unlit = m.unlit;
            upload_.push_back(in);
        }
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        // Storage is specified afresh because the number of meshes can differ from frame to frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data(),
                     GL_STREAM_DRAW);
        bool blending = true;
        // There is no step in the loop head; a run ends by setting first to its end.
        for (std::size_t first = 0; first < f.meshes.size();) {
            const drawfile::Mesh& run = f.meshes[first];
            std::size_t end = first + 1;
            while (end < f.meshes.size() && f.meshes[end].shape == run.shape && f.meshes[end].mirrored == run.mirrored &&
                   f.meshes[end].blended == run.blended)
                ++end;
            // The first run sets the blend state whatever the frame before left behind; later runs
            // touch it only where it changes.
            if (blending != static_cast<bool>(run.blended) || first == 0) {
                blending = run.blended;
                if (blending) {
                    glEnable(GL_BLEND);
                    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over
                    // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
                    // 0.75.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    // Blended meshes are still tested against depth but do not write it, so one
                    // does not hide what is drawn behind it later.
                    glDepthMask(GL_FALSE);
                } else {
                    glDisable(GL_BLEND);
                }
            }
            // Mirroring reverses the winding of the triangles, so the front side is switched with
            // it; otherwise culling would remove the faces turned to the camera.
            glFrontFace(run.mirrored ? GL_CCW : GL_CW);
            const bool plane = run.shape == 3; // a sheet, seen from both sides
            if (plane) glDisable(GL_CULL_FACE);
            // Keeps a shape number from the file inside the arrays: 7 would draw shape 4.
            const int shape = std::clamp(run.shape, 0, kShapes - 1);
            glBindVertexArray(arrays_[shape]);
            glBindBuffer(GL_ARRAY_BUFFER, instances_);
            // Comes after both binds, since the pointers are stored in the bound vertex array and
            // refer to the bound buffer.
            pointInstances(first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, counts_[shape], static_cast<GLsizei>(end - first));
            if (plane) glEnable(GL_CULL_FACE);
            first = end;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }

    // Draws the items in recorded order without a depth test, so a later one covers an earlier one
    // where they overlap.
    void interface(const drawfile::Frame& f) {
        glViewport(0, 0, f.width, f.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Uniform values belong to a program, so both are made current in turn to receive the
        // screen size.
        for (const Ui* ui : {&text_, &plain_}) {
            glUseProgram(ui->program);
            glUniform2f(ui->screen, static_cast<float>(f.width), static_cast<float>(f.height));
            glUniform1i(ui->glyphs, 0);
        }
        // Matches the loop above, which leaves the plain program in use; changing its order means
        // changing this too.
        const Ui* inUse = &plain_;
        const auto use = [&](const Ui& ui) {
            if (&ui != inUse) glUseProgram(ui.program);
            inUse = &ui;
        };
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(quadArray_);
        for (const drawfile::Item& item : f.items) {
            // Written as a negated test so that NaN is skipped along with zero and negative alpha.
            if (!(item.colour[3] > 0)) continue;
            if (item.label) {
                const Labels::Label* l = labels_.get(item);
                if (!l) continue;
                // With a box from 100 to 300 and a label 50 wide, x is 100 for left, 175 for
                // centre and 250 for right. Vertically the label is centred whatever its
                // alignment.
                float x = item.min[0];
                if (item.alignment == 1) x = (item.min[0] + item.max[0] - float(l->width)) / 2;
                if (item.alignment == 2) x = item.max[0] - float(l->width);
                const float y = (item.min[1] + item.max[1] - float(l->height)) / 2;
                use(text_);
                glBindTexture(GL_TEXTURE_2D, l->texture);
                // Rounded to whole pixels, as linear filtering would blur glyphs placed between
                // them; plain rectangles keep their fractions.
                glUniform4f(inUse->rect, std::round(x), std::round(y), float(l->width), float(l->height));
            } else {
                const float w = item.max[0] - item.min[0], h = item.max[1] - item.min[1];
                // Skips empty and inverted boxes.
                if (!(w > 0) || !(h > 0)) continue;
                use(plain_);
                glUniform4f(inUse->rect, item.min[0], item.min[1], w, h);
            }
            // Must follow use(), because the location is that of the program now current.
            glUniform4fv(inUse->colour, 1, item.colour);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
        glBindVertexArray(0);
    }

    // Thirty floats without padding, copied to the buffer as they stand; pointInstances takes its
    // offsets from this layout.
    struct Instance {
        float model[16];
        float normalMatrix[9];
        float colour[4];
        float unlit;
    };
    Labels labels_;
    // An interface program (labels, plain rectangles) and its uniforms.
    struct Ui {
        GLuint program = 0;
        GLint rect = -1, screen = -1, colour = -1, glyphs = -1;
        Ui() = default;
        explicit Ui(GLuint p)
            : program(p), rect(glGetUniformLocation(p, "uRect")), screen(glGetUniformLocation(p, "uScreen")),
              colour(glGetUniformLocation(p, "uColour")), glyphs(glGetUniformLocation(p, "uGlyphs")) {}
    };
    GLuint meshProgram_ = 0;
    Ui text_, plain_;
    GLint viewProjection_, toLight_, lightColour_, ambient_;
    GLuint arrays_[kShapes] = {}, vertices_[kShapes] = {}, instances_ = 0, quadArray_ = 0, quadBuffer_ = 0;
    GLsizei counts_[kShapes] = {};
    std::vector<Instance> upload_;
};

// A pixel counts once as differing however many channels differ; the maximum is the largest gap in
// a single channel.
struct Comparison {
    long pixels = 0, differing = 0;
    int maxDifference = 0;
};

// The frame just drawn (before it is shown) against the engine's PNG of the same frame.
Comparison compare(const std::string& png, int width, int height) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels yields RGBA whatever the PNG holds, so both pictures are indexed
    // alike.
    unsigned char* theirs = stbi_load(png.c_str(), &w, &h, &channels, 4);
    if (!theirs) fail("cannot read the engine's picture " + png);
    // Both arrays are walked with the frame's size, so another size would read out of bounds.
    if (w != width || h != height) fail("the engine's picture is not the size of the frame");
    std::vector<unsigned char> ours(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read before the swap, after which the back buffer's content is undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, ours.data());
    Comparison c;
    c.pixels = long(width) * height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The PNG's rows run top down; GL's bottom up. Alpha is not compared: the engine's
            // pictures are opaque whatever the blending left behind.
            const unsigned char* a = &ours[static_cast<std::size_t>((y * width + x) * 4)];
            // At a height of 600, GL's row 0 is paired with the PNG's row 599.
            const unsigned char* b = &theirs[static_cast<std::size_t>(((height - 1 - y) * width + x) * 4)];
            int most = 0;
            // (10, 20, 30) against (10, 22, 29) gives 2, and the pixel counts as one that differs.
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a[k]) - int(b[k])));
            if (most) ++c.differing;
            c.maxDifference = std::max(c.maxDifference, most);
        }
    stbi_image_free(theirs);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) fail("usage: bench_floor_render DRAWS [--first-frame | --compare PNG]");
    // Options are looked for in the second argument alone; other text there, or --compare without
    // a path, plays the frames as usual.
    const bool firstFrame = argc > 2 && std::strcmp(argv[2], "--first-frame") == 0;
    const std::string comparePng = argc > 3 && std::strcmp(argv[2], "--compare") == 0 ? argv[3] : "";

    // Frames are read one at a time, each before its clock starts, so the floor holds one
    // frame's list in memory as the engine does.
    std::FILE* in = std::fopen(argv[1], "rb");
    std::string font;
    if (!in || !drawfile::readHeader(in, font)) fail(std::string("cannot read the draw list ") + argv[1]);
    // One frame is drawn while the following one is read ahead, which tells the loop whether it is
    // at the last frame before presenting it.
    drawfile::Frame frame, next;
    // Read before the window is made, because the first frame gives the window its size.
    if (!drawfile::readFrame(in, frame)) fail("the draw list holds no frame");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(std::string("no video (") + SDL_GetError() + ")");
    // These must be set before the window is created, as they decide its pixel format and the
    // context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame.width,
                                          frame.height, SDL_WINDOW_OPENGL);
    // A missing window leaves the context null as well, so one check covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) fail(std::string("no OpenGL context (") + SDL_GetError() + ")");
    // Waiting for the display's refresh would otherwise be counted in the frame times.
    SDL_GL_SetSwapInterval(0);
    Drawing drawing(font);
    std::vector<double> times;
    Comparison picture;
    for (bool more = true; more;) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event e;
        // Empties the event queue so that the window stays responsive; nothing acts on the events.
        while (SDL_PollEvent(&e)) {
        }
        drawing.frame(frame);
        // Waits for the GPU, so the time covers the drawing itself and not merely the queuing of
        // commands.
        glFinish();
        const auto drawn = std::chrono::steady_clock::now();
        more = !firstFrame && drawfile::readFrame(in, next);
        if (!more && !comparePng.empty()) picture = compare(comparePng, frame.width, frame.height);
        // Reading the next frame and comparing pictures fall between the two clock readings and
        // are taken off below: 10 ms in all with 3 ms aside counts as 7 ms.
        const auto asideFor = std::chrono::steady_clock::now() - drawn;
        SDL_GL_SwapWindow(window);
        if (firstFrame) {
            // The start-up figure is taken when this line arrives, as the engine's first dump.
            std::printf("{\"first_frame\": true}\n");
            // Output to a pipe is buffered, so without the flush the line would arrive only at
            // exit.
            std::fflush(stdout);
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start - asideFor).count());
        // Swapping hands the old frame's vectors to the next read, which can reuse their memory.
        // After a failed read the loop ends, so a partly filled frame is not drawn.
        std::swap(frame, next);
    }
    std::fclose(in);
    if (!firstFrame) {
        std::vector<double> sorted = times;
        // Places just the middle element, which is enough for a median. An even count takes the
        // upper of the two middle values: 4, 1, 3, 2 gives 3.
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        std::printf("{\"median_ms\": %.4f, \"frames\": %zu", sorted[sorted.size() / 2], times.size());
        if (!comparePng.empty())
            std::printf(", \"pixels\": %ld, \"differing_pixels\": %ld, \"max_difference\": %d", picture.pixels,
                        picture.differing, picture.maxDifference);
        std::printf("}\n");
    }
    // The context goes before its window, and SDL_ttf before SDL.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
