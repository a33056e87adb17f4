/*
 * Reads the animation, effect and sound files of a data folder one by one and stops at the first
 * that fails. Each row of a table pairs a folder with its extensions and a reader returning an
 * empty string on success, so a new kind of asset needs just a new row.
 */
#include "platform/components/asset_files_check.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animation_set_parser.h"
#include "platform/audio/sound_library.h"
#include "platform/particles/particle_effect_parser.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

// "" when the file reads, else why not.
using Reader = std::function<std::string(const fs::path& file)>;

// A folder that is missing or cannot be opened gives an empty list through the error code, not an
// exception. Sorting makes the first reported error repeatable, since directory order is
// unspecified.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The readers' errors start with the path they were given; the error's file says it already.
std::string WithoutPath(std::string message, const fs::path& file) {
  // For example "d/effects/a.json: bad value" becomes "bad value"; a message without that prefix
  // is kept whole.
  const std::string prefix = file.string() + ": ";
  if (message.starts_with(prefix)) message.erase(0, prefix.size());
  return message;
}

}  // namespace

LoadErrors CheckAssetFiles(const fs::path& data_folder) {
  SoundLibrary sounds(data_folder / "sounds");
  struct Kind {
    const char* folder;
    std::vector<std::string> extensions;
    Reader read;
  };
  const Kind kinds[] = {
      {"animations",
       {".json"},
       [](const fs::path& file) {
         AnimationSetParser parser;
         return parser.Load(file) ? std::string() : parser.error();
       }},
      {"effects",
       {".json"},
       [](const fs::path& file) {
         auto parse = LoadParticleEffectFile(file);
         return parse.effect ? std::string() : parse.error;
       }},
      // The library takes names, as the game asks for them, and finds the file itself.
      {"sounds",
       {".json", ".wav"},
       [&sounds](const fs::path& file) {
         // The stem drops the extension, so shot.json and shot.wav both ask for "shot".
         auto clip = sounds.Get(file.stem().string());
         return clip ? std::string() : clip.Error();
       }},
  };
  for (const Kind& kind : kinds) {
    for (const fs::path& file : FilesIn(data_folder / kind.folder)) {
      const std::string extension = file.extension().string();
      if (std::find(kind.extensions.begin(), kind.extensions.end(), extension) ==
          kind.extensions.end()) {
        continue;
      }
      const std::string error = kind.read(file);
      if (error.empty()) continue;
      // Named from "data" whatever the real folder is called, as in "data/effects/a.json".
      const std::string name = (fs::path("data") / kind.folder / file.filename()).string();
      return {{name, "", "", "", WithoutPath(error, file)}};
    }
  }
  return {};
}

}  // namespace fl
