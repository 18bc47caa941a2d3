/*
 * Builds each shape as a plain list of triangles, with no index buffer. A shape function works out
 * corner positions and hands them to a Builder, which derives the face normal from the order of
 * the corners and appends three vertices per triangle. Corner order therefore decides both the
 * winding and the lighting, and has to be counter-clockwise seen from outside.
 */
#include "platform/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace mw {

namespace {

// Round things get this many sides: few enough to read as chunky facets, enough to read round.
constexpr int kSides = 12;
constexpr float kPi = 3.14159265358979f;

class Builder {
public:
    // The normal follows the winding: swapping two corners turns it inwards. The corners must not
    // lie on one line, since their cross product would be zero and cannot be normalised.
    void triangle(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        out_.push_back({a, normal});
        out_.push_back({b, normal});
        out_.push_back({c, normal});
    }
    // Corners in counter-clockwise order seen from outside.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        // Splits along the a-c diagonal; the four corners must lie in one plane for both halves to
        // get the same normal.
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // Moves the list out, so the builder is spent afterwards.
    std::vector<MeshVertex> take() { return std::move(out_); }

private:
    std::vector<MeshVertex> out_;
};

// Angles run from +x towards +z, which is clockwise seen from above: rim(3, y) is about (0, y,
// 0.5). Side kSides lands back on side 0 up to rounding, so callers pass i + 1 without wrapping
// it.
Vec3 rim(int side, float y) {
    const float angle = 2 * kPi * static_cast<float>(side) / kSides;
    return {0.5f * std::cos(angle), y, 0.5f * std::sin(angle)};
}

std::vector<MeshVertex> box() {
    Builder b;
    const float h = 0.5f;
    b.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});     // +z
    b.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}); // -z
    b.quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});     // +x
    b.quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}); // -x
    b.quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});     // +y
    b.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}); // -y
    return b.take();
}

std::vector<MeshVertex> plane() {
    Builder b;
    b.quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
    return b.take();
}

// A once-subdivided icosahedron: 80 even facets, rounder than a latitude-longitude ball of
// the same count.
std::vector<MeshVertex> sphere() {
    // The golden ratio, about 1.618; with it the twelve corners below are those of a regular
    // icosahedron.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> corners = {{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    // Brings the corners from a distance of about 1.9 to the radius of 0.5.
    for (Vec3& c : corners) c = glm::normalize(c) * 0.5f;
    const std::array<std::array<int, 3>, 20> faces{{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                    {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                    {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                    {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}}};
    // An edge's midpoint lies inside the sphere, so it is pushed out to the radius as well.
    auto mid = [](Vec3 a, Vec3 b) { return glm::normalize(a + b) * 0.5f; };
    Builder b;
    for (const auto& f : faces) {
        const Vec3 a = corners[static_cast<std::size_t>(f[0])], c = corners[static_cast<std::size_t>(f[1])],
                   e = corners[static_cast<std::size_t>(f[2])];
        const Vec3 ac = mid(a, c), ce = mid(c, e), ea = mid(e, a);
        // Three corner triangles and the middle one, each wound like the face they replace: 20
        // faces become 80.
        b.triangle(a, ac, ea);
        b.triangle(c, ce, ac);
        b.triangle(e, ea, ce);
        b.triangle(ac, ce, ea);
    }
    return b.take();
}

std::vector<MeshVertex> cylinder() {
    Builder b;
    const Vec3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
    for (int i = 0; i < kSides; ++i) {
        const Vec3 lo0 = rim(i, -0.5f), lo1 = rim(i + 1, -0.5f), hi0 = rim(i, 0.5f), hi1 = rim(i + 1, 0.5f);
        b.quad(lo0, hi0, hi1, lo1);
        // The rim runs clockwise from above, so the top cap takes hi1 before hi0 to face up, while
        // the bottom keeps the rim's order to face down.
        b.triangle(top, hi1, hi0);
        b.triangle(bottom, lo0, lo1);
    }
    return b.take();
}

std::vector<MeshVertex> cone() {
    Builder b;
    const Vec3 apex(0, 0.5f, 0), bottom(0, -0.5f, 0);
    for (int i = 0; i < kSides; ++i) {
        const Vec3 lo0 = rim(i, -0.5f), lo1 = rim(i + 1, -0.5f);
        b.triangle(lo0, apex, lo1);
        b.triangle(bottom, lo0, lo1);
    }
    return b.take();
}

} // namespace

std::vector<MeshVertex> primitiveMesh(Primitive shape) {
    switch (shape) {
    case Primitive::Box: return box();
    case Primitive::Sphere: return sphere();
    case Primitive::Cylinder: return cylinder();
    case Primitive::Plane: return plane();
    case Primitive::Cone: return cone();
    }
    // Reached only by a value outside the enum, as each case returns.
    return box();
}

} // namespace mw
