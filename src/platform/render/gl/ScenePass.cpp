/*
 * Draws one frame of the world's meshes with GL. draw() clears the target, and if there is an
 * enabled main camera and a non-empty size, it sorts the visible meshes into opaque and blended
 * lists, turns both into one instance array, uploads that once and draws it in runs of equal
 * shape. The lists and the instance array share one order, opaque first, and both drawRuns() and
 * describe() find an item's instance by that order alone. describe() reports what the last draw()
 * left in the members.
 */
#include "platform/render/gl/ScenePass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawnFrame.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Shaders.h"

namespace mw::gl {

namespace {
// The share of a light's colour that reaches every face, lit side or not, so a face turned
// away from the light reads as shade rather than a hole.
constexpr float kAmbient = 0.42f;
// The rest arrives with the light, scaled by how squarely a face meets it.
constexpr float kDirect = 1 - kAmbient;
// Without a light the scene is seen by this dim, even light alone.
constexpr float kAmbientWithoutLight = 0.35f;
} // namespace

// A program id of 0 means the build failed, and `error` was passed along to be filled in. The
// constructor is private, so std::make_unique could not reach it and plain new is used.
std::unique_ptr<ScenePass> ScenePass::create(bool openGlEs, std::string& error) {
    Program program = Program::build(openGlEs, shaders::kMeshVertex, shaders::kMeshFragment, error);
    if (!program.id()) return nullptr;
    return std::unique_ptr<ScenePass>(new ScenePass(std::move(program)));
}

// Looks the uniforms up through program_, because the parameter has already been moved from.
ScenePass::ScenePass(Program program) : program_(std::move(program)) {
    viewProjection_ = program_.uniform("uViewProjection");
    toLight_ = program_.uniform("uToLight");
    lightColour_ = program_.uniform("uLightColour");
    ambient_ = program_.uniform("uAmbient");
}

// The first enabled light on an active object wins and any further ones are ignored. Intensity
// scales only the direct part: a white light at intensity 1 gives a face that meets it squarely
// 0.58 + 0.42 = 1, and at intensity 0 the 0.42 remains.
ScenePass::Lighting ScenePass::lighting(World& world) {
    Lighting l;
    for (SceneObject* object : world.allObjects()) {
        if (!object->activeInHierarchy()) continue;
        const Light* light = object->getComponent<Light>();
        if (!light || !light->enabled()) continue;
        const Vec3 colour(light->colour.r, light->colour.g, light->colour.b);
        l.toLight = -glm::normalize(object->forward());
        l.colour = colour * (kDirect * std::max(light->intensity, 0.0f));
        l.ambient = colour * kAmbient;
        return l;
    }
    // The direct colour stays zero here, so the default toLight direction has no effect.
    l.ambient = Vec3(kAmbientWithoutLight);
    return l;
}

void ScenePass::collect(World& world, const CameraView& view) {
    opaque_.clear();
    blended_.clear();
    for (SceneObject* object : world.allObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const MeshRenderer* mesh : object->getComponents<MeshRenderer>()) {
            // Written as !(a > 0) so that a NaN alpha is skipped along with zero and negative
            // ones.
            if (!mesh->enabled() || !mesh->visible || !(mesh->colour.a > 0)) continue;
            const glm::mat4 model = object->localToWorld();
            const float determinant = glm::determinant(glm::mat3(model));
            // A mesh squashed flat on some axis has no area to show and no normals to light.
            if (!(std::abs(determinant) > 1e-12f)) continue;
            // The depth is that of the object's origin, the model's translation column, not of its
            // nearest face. A negative determinant means an odd number of axes is flipped: scale
            // (-1, 1, 1) is mirrored, (-1, -1, 1) is not.
            const Item item{mesh, model, mesh->shape(), determinant < 0, view.depthOf(Vec3(model[3]))};
            (mesh->blended() ? blended_ : opaque_).push_back(item);
        }
    }
    // Opaque meshes by shape (and winding), so each shape is one draw.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        return a.shape != b.shape ? a.shape < b.shape : a.mirrored < b.mirrored;
    });
    // Blended meshes must keep this far-to-near order even where it splits a shape into several
    // draws. Being stable, the sort leaves equal depths in world order.
    std::stable_sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void ScenePass::draw(World& world, int width, int height) {
    Camera* camera = Camera::main(world);
    const bool seeing = camera && camera->enabled();
    const Color background = seeing ? camera->background : Color{0, 0, 0, 1};
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so writing has to be on or the old depths would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    background_ = background;
    // Set before the early return so describe() can tell that nothing was drawn; the lists may
    // still hold an earlier frame's items then. The height test also guards the division below.
    sawScene_ = seeing && width > 0 && height > 0;
    if (!sawScene_) return;

    const CameraView view = cameraView(*camera, camera->object(), static_cast<float>(width) / static_cast<float>(height));
    collect(world, view);
    const Lighting light = lighting(world);
    shownViewProjection_ = view.viewProjection;
    light_ = light;

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(toLight_, 1, glm::value_ptr(light.toLight));
    glUniform3fv(lightColour_, 1, glm::value_ptr(light.colour));
    glUniform3fv(ambient_, 1, glm::value_ptr(light.ambient));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    // The order of these two calls fixes where each list starts in the upload: opaque at 0,
    // blended at opaque_.size().
    instances_.clear();
    appendInstances(opaque_);
    appendInstances(blended_);
    meshes_.upload(instances_);

    glDisable(GL_BLEND);
    drawRuns(opaque_, 0);

    glEnable(GL_BLEND);
    // Alpha has its own factors so the target stays opaque: a mesh of alpha 0.5 over the cleared 1
    // leaves 0.5 + 1 * (1 - 0.5) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended meshes are still tested against the opaque depths but write none, so one see-through
    // mesh cannot hide another.
    glDepthMask(GL_FALSE);
    drawRuns(blended_, opaque_.size());

    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void ScenePass::describe(DrawnFrame& frame) const {
    frame.background = background_;
    frame.scene = sawScene_;
    frame.meshes.clear();
    if (!sawScene_) return;
    frame.viewProjection = shownViewProjection_;
    frame.toLight = light_.toLight;
    frame.lightColour = light_.colour;
    frame.ambient = light_.ambient;
    // Walks the instances in step with the items, in the order draw() appended them. Only values
    // copied during draw() are read, never item.renderer, so a mesh destroyed since then does no
    // harm.
    std::size_t at = 0;
    for (const std::vector<Item>* items : {&opaque_, &blended_})
        for (const Item& item : *items) {
            const MeshInstance& instance = instances_[at++];
            DrawnMesh mesh;
            mesh.shape = item.shape;
            mesh.mirrored = item.mirrored;
            mesh.blended = items == &blended_;
            mesh.model = glm::make_mat4(instance.model);
            mesh.normalMatrix = glm::make_mat3(instance.normalMatrix);
            mesh.colour = {instance.colour[0], instance.colour[1], instance.colour[2], instance.colour[3]};
            mesh.unlit = instance.unlit != 0;
            frame.meshes.push_back(mesh);
        }
}

void ScenePass::appendInstances(const std::vector<Item>& items) {
    for (const Item& item : items) {
        MeshInstance instance{};
        // The inverse exists because collect() dropped meshes with a near-zero determinant. A
        // scale of (2, 1, 1) gives (0.5, 1, 1), which keeps normals at right angles to stretched
        // faces.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        std::copy_n(glm::value_ptr(item.model), 16, instance.model);
        std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
        const Color& c = item.renderer->colour;
        instance.colour[0] = c.r;
        instance.colour[1] = c.g;
        instance.colour[2] = c.b;
        instance.colour[3] = c.a;
        instance.unlit = item.renderer->unlit ? 1.0f : 0.0f;
        instances_.push_back(instance);
    }
}

// Only neighbours are joined, so the list's order is kept. With start 4 and two items of one shape
// followed by a plane, it draws 2 instances from 4, then 1 from 6. Expects face culling to be on
// when called, since it turns it back on after each plane.
void ScenePass::drawRuns(const std::vector<Item>& items, std::size_t start) {
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && items[end].shape == items[first].shape &&
               items[end].mirrored == items[first].mirrored)
            ++end;
        const Item& run = items[first];
        // The view mirrors z (see CameraView.h), so outward faces wind clockwise on screen;
        // an object mirrored by a negative scale mirrors them back.
        glFrontFace(run.mirrored ? GL_CCW : GL_CW);
        // A plane is a single sheet: it shows from both sides.
        if (run.shape == Primitive::Plane) glDisable(GL_CULL_FACE);
        meshes_.draw(run.shape, start + first, end - first);
        if (run.shape == Primitive::Plane) glEnable(GL_CULL_FACE);
        first = end;
    }
}

} // namespace mw::gl
