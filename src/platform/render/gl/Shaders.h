#pragma once
// The renderer's shader sources, without their version line (GlProgram adds the one the
// context needs). Only what GLSL 3.30 and GLSL ES 3.00 both accept goes here.
namespace mw::gl::shaders {

// Lit meshes, drawn many at once: each instance brings its own pose, colour and whether it is
// lit. Every vertex of a triangle carries the face's normal, so the light is even across each
// facet: the flat, chunky look. That also means a face's colour is known at its vertices, so it
// is worked out there, once per vertex, and handed flat to every pixel of the face: a software
// rasteriser spends most of a frame running the fragment shader, which only passes it on.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColour;
layout(location = 10) in float aUnlit;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
flat out vec4 vColour;
void main() {
    float facing = max(dot(normalize(aNormalMatrix * aNormal), uToLight), 0.0);
    vec3 lit = aColour.rgb * (uAmbient + uLightColour * facing);
    vColour = vec4(mix(lit, aColour.rgb, aUnlit), aColour.a);
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kMeshFragment = R"(
flat in vec4 vColour;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// Interface rectangles in screen pixels, bottom-left origin. Text samples its glyph coverage
// from a one-channel texture; plain rectangles cover fully and have a shader of their own, so
// the panels that fill much of the screen sample nothing.
inline constexpr const char* kInterfaceVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = vec2(aCorner.x, 1.0 - aCorner.y);
    vec2 pixel = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kInterfaceTextFragment = R"(
in vec2 vUv;
uniform vec4 uColour;
uniform sampler2D uGlyphs;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vec4(uColour.rgb, uColour.a * texture(uGlyphs, vUv).r);
}
)";

inline constexpr const char* kInterfacePlainFragment = R"(
uniform vec4 uColour;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = uColour;
}
)";

} // namespace mw::gl::shaders
