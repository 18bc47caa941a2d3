#pragma once
// The 3D part of a frame: clears to the camera's background, then draws every shown mesh
// renderer through the main camera under the scene's light. Opaque meshes first; then the
// see-through ones from the farthest to the nearest, so each blends over what lies behind it.
// Engine-private (it includes GL).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/MeshBuffers.h"
#include "platform/render/Primitive.h"

namespace mw {
struct CameraView;
struct DrawnFrame;
class MeshRenderer;
class World;
} // namespace mw

namespace mw::gl {

class ScenePass {
public:
    // Nothing, with `error` saying why, when its shaders do not build.
    static std::unique_ptr<ScenePass> create(bool openGlEs, std::string& error);

    void draw(World& world, int width, int height);
    // The last frame's camera, light and meshes, as drawn.
    void describe(DrawnFrame& frame) const;

private:
    struct Item {
        const MeshRenderer* renderer;
        glm::mat4 model;
        Primitive shape;
        bool mirrored; // a negative scale turns its faces' winding around
        float depth;
    };
    struct Lighting {
        Vec3 toLight{0, 1, 0};
        Vec3 colour{0, 0, 0};
        Vec3 ambient{0, 0, 0};
    };

    explicit ScenePass(Program program);
    void collect(World& world, const CameraView& view);
    static Lighting lighting(World& world);
    void appendInstances(const std::vector<Item>& items);
    // Draws items whose instances start at `first` in the upload, a run of one shape at a time.
    void drawRuns(const std::vector<Item>& items, std::size_t first);

    Program program_;
    MeshBuffers meshes_;
    GLint viewProjection_, toLight_, lightColour_, ambient_;
    // The last frame's, for describe().
    Color background_{0, 0, 0, 1};
    bool sawScene_ = false;
    glm::mat4 shownViewProjection_{1};
    Lighting light_;
    // Kept between frames to spare the allocations.
    std::vector<Item> opaque_, blended_;
    std::vector<MeshInstance> instances_;
};

} // namespace mw::gl
