#pragma once
// Writes an input script in the JSON form InputScriptParser reads (see input_script.h), in
// pixels, with times and positions that read back exactly.

#include "platform/input/input_script.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fl {

nlohmann::json InputScriptToJson(const InputScript& script);
// "" on success, else what went wrong, naming the file.
std::string WriteInputScript(const std::filesystem::path& file, const InputScript& script);

}  // namespace fl
