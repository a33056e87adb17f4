// The animation reader on any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/animation_set_parser.h"
#include "platform/core/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto json = fl::ParseJsonText({reinterpret_cast<const char*>(data), size}, error);
  if (!json) return 0;
  fl::AnimationSetParser parser;
  const auto set = parser.Parse(*json);
  if (!set && parser.error().empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
