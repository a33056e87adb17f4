// The game's own sound recipes: every one parses and renders to something audible, and its
// length alone comes out the same without rendering.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/sound_library.h"

namespace fl {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(FL_SOURCE_DIR) / "data" / "sounds";

TEST(SoundRecipes, EveryRecipeRendersAudibly) {
  int recipes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
    if (entry.path().extension() != ".json") continue;
    ++recipes;
    const auto clip = RenderRecipeFile(entry.path());
    ASSERT_TRUE(clip) << clip.Error();
    float peak = 0.0f;
    for (float s : clip.Value().Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(clip.Value().DurationSeconds(), 0.02f) << entry.path();
    EXPECT_GT(peak, 0.1f) << entry.path();
    EXPECT_LE(peak, 1.0f) << entry.path();
    // A device with no output gets the same length and no synthesis.
    const auto silent = RenderRecipeFile(entry.path(), ClipDetail::kLengthOnly);
    ASSERT_TRUE(silent) << silent.Error();
    EXPECT_EQ(silent.Value().Frames(), clip.Value().Frames()) << entry.path();
    EXPECT_TRUE(silent.Value().Samples().empty()) << entry.path();
  }
  EXPECT_GT(recipes, 0);
}

TEST(SoundLibrary, MakesEachSoundOnceAndRefusesPathsAsNames) {
  SoundLibrary library(kSounds);
  const auto click = library.Get("click");
  ASSERT_TRUE(click) << click.Error();
  EXPECT_EQ(library.Get("click").Value(), click.Value());
  for (const char* bad : {"../sounds/click", "/etc/passwd", "", "Click"}) {
    EXPECT_FALSE(library.Get(bad)) << bad;
  }
  const auto missing = library.Get("no_such_sound");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("no_such_sound"), std::string::npos);
}

}  // namespace
}  // namespace fl
