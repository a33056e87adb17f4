// The sound recipe reader on any text; a recipe it accepts is also rendered.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/synth_recipe.h"
#include "platform/audio/synth_renderer.h"
#include "platform/core/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto json = fl::ParseJsonText({reinterpret_cast<const char*>(data), size}, error);
  if (!json) return 0;
  const auto recipe = fl::ParseSynthRecipe(*json);
  if (!recipe) {
    if (recipe.Error().empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const fl::Clip clip = fl::RenderSynthRecipe(recipe.Value());
  if (clip.Frames() != fl::RenderedFrames(recipe.Value())) __builtin_trap();
  return 0;
}
