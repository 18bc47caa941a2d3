#pragma once
// Small scenes built in code for the renderer's tests: a 320x240 offscreen window and an
// orthographic camera at z = -10 looking along +z, five units up and down from the middle,
// over a black background. World (x, y) maps to pixels linearly, so a test can say where a
// mesh must show.
#include <string>

#include "platform/app/EngineComponents.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderKit.h"
#include "support/TempDir.h"

namespace rendertest {

class SceneKit {
public:
    static constexpr int kWidth = 320, kHeight = 240;
    static constexpr float kHalfHeight = 5;

    SceneKit() {
        mw::registerEngineComponents();
        session = openOffscreen(world, kWidth, kHeight);
        mw::SceneObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.setPosition({0, 0, -10});
        camera = &eye.addComponent<mw::Camera>();
        camera->orthographicSize = kHalfHeight;
        camera->background = {0, 0, 0, 1};
    }

    // A mesh of this colour; unlit unless asked, so its pixels are its colour exactly.
    mw::MeshRenderer& mesh(const std::string& name, mw::Vec3 position, mw::Color colour, const char* primitive = "box",
                           bool unlit = true) {
        mw::SceneObject& object = world.createObject(name);
        object.setPosition(position);
        auto& m = object.addComponent<mw::MeshRenderer>();
        m.primitive = primitive;
        m.colour = colour;
        m.unlit = unlit;
        return m;
    }

    mw::Light& light(mw::Vec3 euler, mw::Color colour, float intensity = 1) {
        mw::SceneObject& object = world.createObject("Sun");
        object.setEulerAngles(euler);
        auto& l = object.addComponent<mw::Light>();
        l.colour = colour;
        l.intensity = intensity;
        return l;
    }

    // The pixel that world point (x, y) lands on.
    static int pixelX(float x) {
        const float halfWidth = kHalfHeight * kWidth / kHeight;
        return static_cast<int>((x / halfWidth + 1) / 2 * kWidth);
    }
    static int pixelY(float y) { return static_cast<int>((y / kHalfHeight + 1) / 2 * kHeight); }

    Picture shot(const std::string& name = "shot.png") { return shoot(world, *session, dir.file(name)); }
    Rgb pixelAt(float x, float y) { return shot().at(pixelX(x), pixelY(y)); }

    mw::World world;
    std::unique_ptr<mw::WindowedSession> session;
    mw::Camera* camera = nullptr;
    mwtest::TempDir dir;
};

} // namespace rendertest
