// The input script reader on any text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/json_file.h"
#include "platform/input/input_script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto json = fl::ParseJsonText({reinterpret_cast<const char*>(data), size}, error);
  if (!json) return 0;
  fl::InputScriptParser parser;
  const auto script = parser.Parse(*json);
  if (!script && parser.error().empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
