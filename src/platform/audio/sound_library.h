#pragma once
// Clips by name from a folder: "<name>.json" is a synthesis recipe, rendered once;
// "<name>.wav" is a recorded clip. Each is made on first request and kept. For a device with
// no output a recipe gives a silent clip of its length, and nothing is synthesised.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_result.h"
#include "platform/audio/clip.h"

namespace fl {

enum class ClipDetail { kSamples, kLengthOnly };

class SoundLibrary {
 public:
  explicit SoundLibrary(std::filesystem::path folder, ClipDetail detail = ClipDetail::kSamples);

  // Names are plain words ([a-z0-9_-]): they come from data and never leave the folder.
  AudioResult<std::shared_ptr<const Clip>> Get(std::string_view name);

 private:
  AudioResult<std::shared_ptr<const Clip>> Make(const std::string& name) const;

  std::filesystem::path folder_;
  ClipDetail detail_;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
};

// Reads and renders one recipe file (or, with kLengthOnly, works out its length); errors start
// with the file name.
AudioResult<Clip> RenderRecipeFile(const std::filesystem::path& file,
                                   ClipDetail detail = ClipDetail::kSamples);

}  // namespace fl
