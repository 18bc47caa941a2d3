#pragma once
// The draw lists the engine's render benchmarks hand to the bare-GL floor (bench_floor_render):
// a header, then one record per frame with the camera's matrix, the light, every mesh instance
// in the order the engine drew it and the interface's rectangles and labels. Written from what
// the engine's renderer reports it drew (GlRenderer::lastFrame), so the floor draws the very
// same lists rather than a scene of its own. Plain numbers in the machine's own layout: both
// sides are built together and run on one machine. No engine code here: the floor includes it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace drawfile {

struct Mesh {
    std::int32_t shape = 0; // the engine's Primitive, as a number
    std::uint8_t mirrored = 0, blended = 0;
    float model[16] = {};
    float normalMatrix[9] = {};
    float colour[4] = {};
    float unlit = 0;
};

struct Item {
    std::int32_t label = 0;     // else a flat rectangle
    std::int32_t alignment = 0; // 0 left, 1 centre, 2 right
    float min[2] = {}, max[2] = {}, colour[4] = {};
    std::int32_t pixelSize = 0, wrapWidth = 0;
    std::string text;
};

struct Frame {
    std::int32_t width = 0, height = 0;
    float background[4] = {};
    std::int32_t scene = 0;
    float viewProjection[16] = {};
    float toLight[3] = {}, lightColour[3] = {}, ambient[3] = {};
    std::vector<Mesh> meshes;
    std::vector<Item> items;
};

inline constexpr char kMagic[8] = {'M', 'W', 'D', 'R', 'A', 'W', 'S', '1'};

template <typename T> bool put(std::FILE* f, const T& v) { return std::fwrite(&v, sizeof v, 1, f) == 1; }
template <typename T> bool get(std::FILE* f, T& v) { return std::fread(&v, sizeof v, 1, f) == 1; }

inline bool putText(std::FILE* f, const std::string& s) {
    const auto n = static_cast<std::uint32_t>(s.size());
    return put(f, n) && std::fwrite(s.data(), 1, n, f) == n;
}
inline bool getText(std::FILE* f, std::string& s) {
    std::uint32_t n = 0;
    if (!get(f, n) || n > (1u << 20)) return false;
    s.resize(n);
    return std::fread(s.data(), 1, n, f) == n;
}

// The header: the font the labels are drawn in.
inline bool writeHeader(std::FILE* f, const std::string& fontPath) { return put(f, kMagic) && putText(f, fontPath); }
inline bool readHeader(std::FILE* f, std::string& fontPath) {
    char magic[8];
    return get(f, magic) && std::string(magic, 8) == std::string(kMagic, 8) && getText(f, fontPath);
}

inline bool writeFrame(std::FILE* f, const Frame& fr) {
    bool ok = put(f, fr.width) && put(f, fr.height) && put(f, fr.background) && put(f, fr.scene) &&
              put(f, fr.viewProjection) && put(f, fr.toLight) && put(f, fr.lightColour) && put(f, fr.ambient);
    ok = ok && put(f, static_cast<std::uint32_t>(fr.meshes.size()));
    for (const Mesh& m : fr.meshes) ok = ok && put(f, m);
    ok = ok && put(f, static_cast<std::uint32_t>(fr.items.size()));
    for (const Item& i : fr.items)
        ok = ok && put(f, i.label) && put(f, i.alignment) && put(f, i.min) && put(f, i.max) && put(f, i.colour) &&
             put(f, i.pixelSize) && put(f, i.wrapWidth) && putText(f, i.text);
    return ok;
}

// False at the end of the file (or on a damaged one).
inline bool readFrame(std::FILE* f, Frame& fr) {
    std::uint32_t meshes = 0, items = 0;
    if (!(get(f, fr.width) && get(f, fr.height) && get(f, fr.background) && get(f, fr.scene) &&
          get(f, fr.viewProjection) && get(f, fr.toLight) && get(f, fr.lightColour) && get(f, fr.ambient) &&
          get(f, meshes) && meshes < (1u << 20)))
        return false;
    fr.meshes.resize(meshes);
    for (Mesh& m : fr.meshes)
        if (!get(f, m)) return false;
    if (!get(f, items) || items >= (1u << 16)) return false;
    fr.items.resize(items);
    for (Item& i : fr.items)
        if (!(get(f, i.label) && get(f, i.alignment) && get(f, i.min) && get(f, i.max) && get(f, i.colour) &&
              get(f, i.pixelSize) && get(f, i.wrapWidth) && getText(f, i.text)))
            return false;
    return true;
}

} // namespace drawfile
