#pragma once
// The Noto fonts of the fourteen languages, opened on first use, and the choice of font per
// character: the font of the character's script first, then the others as fallback.

#include <hb.h>

#include <array>
#include <memory>

#include "platform/text/font.h"
#include "platform/text/font_id.h"
#include "platform/text/language.h"

namespace fl {

class FontCollection {
 public:
  explicit FontCollection(FontFolders folders = {});
  ~FontCollection();
  FontCollection(const FontCollection&) = delete;
  FontCollection& operator=(const FontCollection&) = delete;

  // The opened font, or null when its file is missing (reported once).
  Font* Get(FontId id);

  // The first font that has this character, starting with the one for its script; the
  // preferred font when none has it (it then shapes as the missing glyph).
  FontId Choose(char32_t code_point, hb_script_t script, Language language, bool bold);

  // The font whose line metrics a label in this language uses (falls back to Latin).
  Font* LineFont(Language language, bool bold);

 private:
  FontFolders folders_;
  FT_Library library_ = nullptr;
  std::array<std::unique_ptr<Font>, kFontFamilyCount * 2> owned_;
  // What Get answers: the font itself, a bold family's regular stand-in, or null.
  std::array<Font*, kFontFamilyCount * 2> resolved_{};
  std::array<bool, kFontFamilyCount * 2> tried_{};
};

}  // namespace fl
