// The floors under the windowed figures, on bare SDL2 and OpenGL: a 1280x720 window and context
// on the current video driver, the engine's mesh and interface shaders compiled, and frames of
// the same instanced draws as bench_render_frame's scene (600 meshes of the five primitives, one
// in ten blended and drawn back to front in runs of one shape; 40 interface rectangles), each
// frame finished and presented.
//
//   bench_floor_render --first-frame   opens, draws one frame and exits: the start-up floor
//   bench_floor_render [FRAMES]        prints the median frame time in milliseconds
//
// Nothing of the engine runs here: only its shader text and its primitives' vertices, so the
// GPU has the very same work.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/PrimitiveMesh.h"
#include "platform/render/gl/Shaders.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kMeshes = 600, kElements = 40;
constexpr mw::Primitive kShapes[] = {mw::Primitive::Box, mw::Primitive::Sphere, mw::Primitive::Cylinder,
                                     mw::Primitive::Cone, mw::Primitive::Plane};

struct Instance {
    float model[16];
    float normalMatrix[9];
    float colour[4];
    float unlit;
};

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
    if (!ok) {
        std::fprintf(stderr, "floor: shaders do not link\n");
        std::exit(1);
    }
    return p;
}

struct Scene {
    GLuint meshProgram = 0, uiProgram = 0;
    GLuint arrays[5] = {}, vertices[5] = {}, instances = 0, quadArray = 0, quadBuffer = 0;
    GLsizei counts[5] = {};
    std::vector<Instance> opaque, blended; // opaque by shape; blended back to front
    std::vector<int> opaqueShape, blendedShape;
    glm::mat4 viewProjection{1};

    static void pointInstances(std::size_t first) {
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

    Scene() {
        meshProgram = program(mw::gl::shaders::kMeshVertex, mw::gl::shaders::kMeshFragment);
        uiProgram = program(mw::gl::shaders::kInterfaceVertex, mw::gl::shaders::kInterfaceFragment);
        glGenVertexArrays(5, arrays);
        glGenBuffers(5, vertices);
        glGenBuffers(1, &instances);
        for (int i = 0; i < 5; ++i) {
            const auto mesh = mw::primitiveMesh(kShapes[i]);
            counts[i] = static_cast<GLsizei>(mesh.size());
            glBindVertexArray(arrays[i]);
            glBindBuffer(GL_ARRAY_BUFFER, vertices[i]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(mw::MeshVertex)), mesh.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(mw::MeshVertex), reinterpret_cast<const void*>(offsetof(mw::MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(mw::MeshVertex), reinterpret_cast<const void*>(offsetof(mw::MeshVertex, normal)));
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            for (GLuint a = 2; a <= 10; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
            pointInstances(0);
        }
        const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
        glGenVertexArrays(1, &quadArray);
        glGenBuffers(1, &quadBuffer);
        glBindVertexArray(quadArray);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);

        // The bench scene's camera: orthographic, half-height 12, from (-12, 18, -20) turned 35
        // down and 30 round, looking along +z with z mirrored into OpenGL's frame.
        const glm::mat4 eye = glm::translate(glm::mat4(1), glm::vec3(-12, 18, -20)) *
                              glm::mat4_cast(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)) *
                                             glm::angleAxis(glm::radians(35.f), glm::vec3(1, 0, 0)));
        const float aspect = float(kWidth) / float(kHeight);
        viewProjection = glm::ortho(-12 * aspect, 12 * aspect, -12.f, 12.f, 0.3f, 1000.f) *
                         glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(eye);
        std::vector<std::pair<float, int>> order;
        for (int i = 0; i < kMeshes; ++i) {
            glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(float(i % 30) - 15, 0, float(i / 30) - 10)) *
                          glm::mat4_cast(glm::angleAxis(glm::radians(float(i * 7 % 360)), glm::vec3(0, 1, 0))) *
                          glm::scale(glm::mat4(1), glm::vec3(0.8f, 0.6f + 0.1f * float(i % 5), 0.8f));
            Instance in{};
            const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
            std::memcpy(in.model, glm::value_ptr(m), sizeof(in.model));
            std::memcpy(in.normalMatrix, glm::value_ptr(n), sizeof(in.normalMatrix));
            const float c[4] = {0.3f + 0.1f * float(i % 7), 0.5f, 0.4f, i % 10 == 0 ? 0.6f : 1.0f};
            std::memcpy(in.colour, c, sizeof(c));
            if (i % 10 == 0) {
                blended.push_back(in);
                blendedShape.push_back(i % 5);
            } else {
                opaque.push_back(in);
                opaqueShape.push_back(i % 5);
            }
        }
        std::vector<std::size_t> byShape(opaque.size());
        for (std::size_t i = 0; i < byShape.size(); ++i) byShape[i] = i;
        std::stable_sort(byShape.begin(), byShape.end(), [&](auto a, auto b) { return opaqueShape[a] < opaqueShape[b]; });
        std::vector<Instance> sorted;
        std::vector<int> sortedShape;
        for (std::size_t i : byShape) {
            sorted.push_back(opaque[i]);
            sortedShape.push_back(opaqueShape[i]);
        }
        opaque = sorted;
        opaqueShape = sortedShape;
    }

    void drawRuns(const std::vector<int>& shapes, std::size_t start) const {
        for (std::size_t first = 0; first < shapes.size();) {
            std::size_t end = first + 1;
            while (end < shapes.size() && shapes[end] == shapes[first]) ++end;
            glBindVertexArray(arrays[shapes[first]]);
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            pointInstances(start + first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, counts[shapes[first]], static_cast<GLsizei>(end - first));
            first = end;
        }
    }

    void frame() {
        glViewport(0, 0, kWidth, kHeight);
        glDepthMask(GL_TRUE);
        glClearColor(0.6f, 0.8f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(meshProgram);
        glUniformMatrix4fv(glGetUniformLocation(meshProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3f(glGetUniformLocation(meshProgram, "uToLight"), 0.3f, 0.77f, -0.55f);
        glUniform3f(glGetUniformLocation(meshProgram, "uLightColour"), 0.58f, 0.58f, 0.58f);
        glUniform3f(glGetUniformLocation(meshProgram, "uAmbient"), 0.42f, 0.42f, 0.42f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        std::vector<Instance> all = opaque;
        all.insert(all.end(), blended.begin(), blended.end());
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), all.data());
        glDisable(GL_BLEND);
        drawRuns(opaqueShape, 0);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawRuns(blendedShape, opaque.size());
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);

        glUseProgram(uiProgram);
        glUniform2f(glGetUniformLocation(uiProgram, "uScreen"), float(kWidth), float(kHeight));
        glUniform1f(glGetUniformLocation(uiProgram, "uTextured"), 0);
        glBindVertexArray(quadArray);
        for (int i = 0; i < kElements; ++i) {
            glUniform4f(glGetUniformLocation(uiProgram, "uRect"), 20.0f + float(i % 8) * 150, 20.0f + float(i / 8) * 130, 140, 50);
            glUniform4f(glGetUniformLocation(uiProgram, "uColour"), 0.1f, 0.2f + 0.1f * float(i % 4), 0.15f, 0.7f);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
        glBindVertexArray(0);
    }
};

} // namespace

int main(int argc, char** argv) {
    const bool firstFrame = argc > 1 && std::strcmp(argv[1], "--first-frame") == 0;
    const int frames = !firstFrame && argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: no video (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor: no OpenGL context (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    Scene scene;
    std::vector<double> times;
    for (int i = 0; i < (firstFrame ? 1 : frames); ++i) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        scene.frame();
        glFinish();
        SDL_GL_SwapWindow(window);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!firstFrame) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        std::printf("%.4f\n", times[times.size() / 2]);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
