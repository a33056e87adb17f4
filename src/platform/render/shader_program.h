#pragma once
// A linked GLSL program. Needs a current GL context.

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace fl {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  // On a compile or link failure the log names the program and the program stays invalid.
  ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool IsValid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }

  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, glm::vec2 value) const;
  void Set(const char* name, glm::vec3 value) const;
  void Set(const char* name, glm::vec4 value) const;
  void Set(const char* name, const glm::mat4& value) const;

 private:
  GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }

  GLuint program_ = 0;
};

}  // namespace fl
