#pragma once
// A linked shader program. Sources are written in the part of GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 share; the version line is chosen when the program is built, for the context
// the window got. Engine-private (it includes GL).
#include <epoxy/gl.h>

#include <string>

namespace mw::gl {

class Program {
public:
    // Nothing usable (id() == 0), with `error` saying what failed to compile or link.
    static Program build(bool openGlEs, const char* vertexSource, const char* fragmentSource, std::string& error);
    Program() = default;
    ~Program();
    Program(Program&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    Program& operator=(Program&& other) noexcept;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit Program(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

} // namespace mw::gl
