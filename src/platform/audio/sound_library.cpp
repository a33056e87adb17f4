/*
 * Turns a sound name into a shared clip, from a recipe that is rendered or a recording that is
 * loaded. Get looks in the map first, then checks the name, and Make picks the file. Successful
 * clips stay in the map for the library's lifetime, so later requests share one clip.
 */
#include "platform/audio/sound_library.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/synth_recipe.h"
#include "platform/audio/synth_renderer.h"
#include "platform/audio/wav_file.h"
#include "platform/core/json_file.h"

namespace fl {
namespace {

// Without dots and slashes a name cannot form a path such as "../x", so the file looked up stays
// directly inside the folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

AudioResult<Clip> RenderRecipeFile(const std::filesystem::path& file, ClipDetail detail) {
  std::string error;
  const std::optional<nlohmann::json> json = ReadJsonFile(file, error);
  if (!json) return AudioResult<Clip>::Failure(error);
  auto recipe = ParseSynthRecipe(*json);
  if (!recipe) return AudioResult<Clip>::Failure(file.string() + ": " + recipe.Error());
  if (detail == ClipDetail::kLengthOnly) {
    // The frame count comes from the parsed recipe, so a faulty recipe fails here just as it does
    // with full detail.
    return Clip::Silence(recipe.Value().sample_rate, RenderedFrames(recipe.Value()));
  }
  return RenderSynthRecipe(recipe.Value());
}

SoundLibrary::SoundLibrary(std::filesystem::path folder, ClipDetail detail)
    : folder_(std::move(folder)), detail_(detail) {}

AudioResult<std::shared_ptr<const Clip>> SoundLibrary::Get(std::string_view name) {
  if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!IsPlainName(name)) {
    return AudioResult<std::shared_ptr<const Clip>>::Failure("sound name \"" + std::string(name) +
                                                             "\" may hold only a-z, 0-9, _ and -");
  }
  auto made = Make(std::string(name));
  // Failures are not stored, so a missing or broken file is tried again on the next request.
  if (made) clips_.emplace(std::string(name), made.Value());
  return made;
}

AudioResult<std::shared_ptr<const Clip>> SoundLibrary::Make(const std::string& name) const {
  using Result = AudioResult<std::shared_ptr<const Clip>>;
  const std::filesystem::path recipe = folder_ / (name + ".json");
  const std::filesystem::path recording = folder_ / (name + ".wav");
  // With an error code, exists reports a file system error as false instead of throwing.
  std::error_code ec;
  AudioResult<Clip> clip =
      std::filesystem::exists(recipe, ec) ? RenderRecipeFile(recipe, detail_)
      : std::filesystem::exists(recording, ec)
          ? LoadWav(recording)
          : AudioResult<Clip>::Failure("no sound \"" + name + "\" in " + folder_.string());
  if (!clip) return Result::Failure(clip.Error());
  return std::shared_ptr<const Clip>(std::make_shared<Clip>(std::move(clip.Value())));
}

}  // namespace fl
