// The primitives' triangles: unit-sized, centred, flat-shaded and wound so the renderer's
// culling keeps their outsides.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/PrimitiveMesh.h"

namespace {

using mw::Primitive;
using mw::Vec3;

// Walks each primitive's vertex list three at a time and checks every triangle's area, normal and
// winding, while gathering the bounds of the whole shape to compare with its expected half size.
// Vertices are not shared through indices, so each triangle carries its own three normals.
TEST(PrimitiveMesh, EveryShapeIsUnitSizedCentredAndFacesOutward) {
    struct Case {
        const char* name;
        Primitive shape;
        Vec3 extent; // half the size along each axis
        bool closed;
    };
    const Case cases[] = {
        {"box", Primitive::Box, {0.5f, 0.5f, 0.5f}, true},
        {"sphere", Primitive::Sphere, {0.5f, 0.5f, 0.5f}, true},
        {"cylinder", Primitive::Cylinder, {0.5f, 0.5f, 0.5f}, true},
        {"cone", Primitive::Cone, {0.5f, 0.5f, 0.5f}, true},
        {"plane", Primitive::Plane, {0.5f, 0, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<mw::MeshVertex> mesh = mw::primitiveMesh(c.shape);
        ASSERT_FALSE(mesh.empty());
        ASSERT_EQ(mesh.size() % 3, 0u);
        // Starts inside out, so the first vertex replaces both bounds.
        Vec3 lo(1e9f), hi(-1e9f);
        for (std::size_t i = 0; i < mesh.size(); i += 3) {
            const Vec3 a = mesh[i].position, b = mesh[i + 1].position, e = mesh[i + 2].position;
            // The order of the corners sets this vector's direction, so it shows the winding; its
            // length is twice the triangle's area.
            const Vec3 facing = glm::cross(b - a, e - a);
            // Fatal, because normalising a zero-length vector below would give no usable
            // direction.
            ASSERT_GT(glm::length(facing), 1e-6f) << "triangle " << i / 3 << " has no area";
            const Vec3 normal = mesh[i].normal;
            EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
            // Flat: the face's one normal at all three corners, along its winding.
            EXPECT_EQ(mesh[i + 1].normal, normal);
            EXPECT_EQ(mesh[i + 2].normal, normal);
            EXPECT_GT(glm::dot(glm::normalize(facing), normal), 0.999f) << "triangle " << i / 3;
            const Vec3 centroid = (a + b + e) / 3.0f;
            // In a closed shape centred on the origin, a face's centroid lies on its outer side,
            // so an outward normal gives a positive dot product. The plane passes through the
            // origin and would give zero.
            if (c.closed) {
                EXPECT_GT(glm::dot(normal, centroid), 0) << "triangle " << i / 3 << " faces inward";
            }
            for (const Vec3& p : {a, b, e}) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(lo[axis], -c.extent[axis], 1e-4f) << "axis " << axis;
        }
    }
}

TEST(PrimitiveMesh, APlaneFacesUp) {
    for (const mw::MeshVertex& v : mw::primitiveMesh(Primitive::Plane)) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
}

} // namespace
