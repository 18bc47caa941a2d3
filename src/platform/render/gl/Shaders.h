#pragma once
// The renderer's shader sources, without their version line (GlProgram adds the one the
// context needs). Only what GLSL 3.30 and GLSL ES 3.00 both accept goes here.
namespace mw::gl::shaders {

// Lit meshes, drawn many at once: each instance brings its own pose, colour and whether it is
// lit. Every vertex of a triangle carries the face's normal, so the light is even across each
// facet: the flat, chunky look.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColour;
layout(location = 10) in float aUnlit;
uniform mat4 uViewProjection;
flat out vec3 vNormal;
flat out vec4 vColour;
flat out float vUnlit;
void main() {
    vNormal = aNormalMatrix * aNormal;
    vColour = aColour;
    vUnlit = aUnlit;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kMeshFragment = R"(
flat in vec3 vNormal;
flat in vec4 vColour;
flat in float vUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
layout(location = 0) out vec4 fragColour;
void main() {
    float facing = max(dot(normalize(vNormal), uToLight), 0.0);
    vec3 lit = vColour.rgb * (uAmbient + uLightColour * facing);
    fragColour = vec4(mix(lit, vColour.rgb, vUnlit), vColour.a);
}
)";

// Interface rectangles in screen pixels, bottom-left origin. Text samples its glyph coverage
// from a one-channel texture; plain rectangles cover fully.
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

inline constexpr const char* kInterfaceFragment = R"(
in vec2 vUv;
uniform vec4 uColour;
uniform float uTextured;
uniform sampler2D uGlyphs;
layout(location = 0) out vec4 fragColour;
void main() {
    float coverage = uTextured > 0.5 ? texture(uGlyphs, vUv).r : 1.0;
    fragColour = vec4(uColour.rgb, uColour.a * coverage);
}
)";

} // namespace mw::gl::shaders
