/*
 * Compiles a vertex and a fragment shader, links them and hands back a Program that owns the GL
 * object. On a failure the objects made so far are deleted, the driver's log goes into the error
 * text and an empty Program is returned. Building and destroying both need the GL context to be
 * current.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace mw::gl {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so that an empty log still reads as an empty string below.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string log(text.data());
    while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log;
}

GLuint compile(GLenum stage, bool openGlEs, const char* source, std::string& error) {
    // GLSL wants the version line before any other code, so it goes in as the first of two strings
    // and the source must not carry its own. ES fragment shaders have no default float precision,
    // hence the second line there.
    const char* header = openGlEs ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    const char* parts[] = {header, source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Program Program::build(bool openGlEs, const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, openGlEs, vertexSource, error);
    if (!vertex) return {};
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, openGlEs, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return {};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Only marks the shaders for deletion while they are attached; GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader program does not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return {};
    }
    return Program(program);
}

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

Program& Program::operator=(Program&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = other.id_;
        // Ownership has moved, so the other's destructor must find nothing to delete.
        other.id_ = 0;
    }
    return *this;
}

} // namespace mw::gl
