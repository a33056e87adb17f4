/*
 * Compiles and links a vertex and a fragment shader into one program and sets its uniforms by
 * name. A failure is logged and leaves the program name at 0, which is what IsValid tests. The
 * object owns the GL program and hands it on when moved.
 */
#include "platform/render/shader_program.h"

#include "platform/core/log.h"

#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <utility>

namespace fl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the closing zero in the length and reports 0 when there is no log; the minimum of 1
  // keeps the buffer from being empty.
  std::string text(std::size_t(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text;
}

// Returns 0 on failure, after logging the compiler's message and deleting the shader.
GLuint Compile(const char* name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log::Error("Shader {} ({}) does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource,
                             const char* fragmentSource) {
  GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages have been compiled by now, so errors in either one are logged in a single run.
  if (vertex && fragment) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) {
      program_ = program;
    } else {
      log::Error("Shader {} does not link: {}", name, InfoLog(program, true));
      glDeleteProgram(program);
    }
  }
  // A shader attached to a program is only marked here and goes when the program does. The name 0
  // of a failed stage is ignored.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(program_);
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)) {}

// The old program passes to other and is deleted with it; assigning to itself changes nothing.
ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  std::swap(program_, other.program_);
  return *this;
}

// The glUniform calls write to the program in use, so Use must come before Set. A name the linked
// program lacks gives location -1, which GL silently ignores; this holds for each overload.
void ShaderProgram::Set(const char* name, int value) const {
  glUniform1i(Location(name), value);
}
void ShaderProgram::Set(const char* name, float value) const {
  glUniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, glm::vec2 value) const {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, glm::vec3 value) const {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, glm::vec4 value) const {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
// No transpose: glm stores matrices by column, as GL expects.
void ShaderProgram::Set(const char* name, const glm::mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace fl
