#pragma once
// Reads an input script from JSON (the format is described in input_script.h).

#include "platform/input/input_script.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

class InputScriptParser {
 public:
  // Empty result on error; error() names the field, e.g. `events[2].position: expected [x, y]`.
  std::optional<InputScript> Parse(const nlohmann::json& root);
  // Errors start with the file's path.
  std::optional<InputScript> Load(const std::filesystem::path& file);

  const std::string& error() const { return error_; }

 private:
  using Json = nlohmann::json;

  bool Fail(const std::string& path, std::string_view message);
  bool ParseEvent(const Json& value, const std::string& path, ScriptedEvent& event);
  const Json* Field(const Json& object, const std::string& path, const char* key);
  bool ReadTime(const Json& object, const std::string& path, const char* key, double& out);
  bool ReadPosition(const Json& object, const std::string& path, const char* key, glm::vec2& out);
  // "position" or "target", exactly one.
  bool ReadPlace(const Json& object, const std::string& path, ScriptedEvent& event);

  std::string error_;
};

}  // namespace fl
