#pragma once
// Names one of the fonts the text layer draws with.

#include <filesystem>

namespace fl {

// Where the font files live; the defaults are Debian's fonts-noto-core and fonts-noto-cjk.
struct FontFolders {
  std::filesystem::path truetype = "/usr/share/fonts/truetype/noto";
  std::filesystem::path opentype = "/usr/share/fonts/opentype/noto";
};

enum class FontFamily { kLatin, kArabic, kDevanagari, kCjkJapanese, kCjkKorean, kCjkSimplified };
inline constexpr int kFontFamilyCount = 6;

// A family in one weight; small and dense so it can index tables.
struct FontId {
  FontFamily family = FontFamily::kLatin;
  bool bold = false;
  int Index() const { return static_cast<int>(family) * 2 + (bold ? 1 : 0); }
  bool operator==(const FontId&) const = default;
};

}  // namespace fl
