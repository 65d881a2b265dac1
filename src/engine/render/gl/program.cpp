/*
 * Compiles a vertex and a fragment shader from asset files, links them and sets their uniforms by
 * name. Attach joins prologue, definitions and file text into one source; a failure there or in
 * linking is thrown as a ContentError with the driver's log. Use has to come before Set, because a
 * glUniform call writes to the program in use, while the location is looked up in this one.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <fstream>
#include <sstream>

#include <GLES3/gl3.h>

#include "engine/scene/assets/assets.h"
#include "engine/scene/files/content_error.h"

namespace Engine::Gl {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& path, std::string_view definitions) {
    std::ostringstream source;
    // The version has to come before everything else in the source. The #line directive starts the
    // count afresh, so that the compiler's messages give lines of the file, however long the
    // definitions are.
    source << "#version 300 es\nprecision highp float;\n" << definitions << "\n#line 1\n";
    source << std::ifstream(Assets::Folders().Locate(path)).rdbuf();
    const std::string text = source.str();
    const char* characters = text.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Holds 1023 characters and the closing zero; GL cuts a longer log to fit.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw ContentError("{}: {}", path, message.data());
}

}  // namespace

Program::Program(std::string_view name, std::string_view definitions)
    : name_([](int, unsigned* program) { *program = glCreateProgram(); },
            [](int, const unsigned* program) { glDeleteProgram(*program); }) {
    // If this throws, name_ is already constructed and is destroyed, which deletes the program.
    Attach(name_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), definitions);
    Attach(name_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), definitions);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    throw ContentError("shaders/{}: {}", name, message.data());
}

void Program::Use() const {
    glUseProgram(name_);
}

void Program::Set(const char* uniform, int value) const {
    // A name that the linked program lacks has location -1, which GL skips without an error, so a
    // misspelt uniform shows only in the picture.
    glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void Program::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // GL_FALSE has GL take the sixteen floats column by column, with value[0] as the first.
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Engine::Gl
