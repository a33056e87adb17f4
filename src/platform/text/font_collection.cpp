/*
 * Maps scripts and languages to font families, opens each font the first time it is asked for and
 * remembers the outcome, failures included. Choose builds a list of families from the script and
 * the language and walks it through Get until a font has the character. LineFont uses Get too, but
 * goes by language alone.
 */
#include "platform/text/font_collection.h"

#include <string>

#include "platform/core/log.h"

namespace fl {
namespace {

// The three CJK families share the same collection files and differ only in the face index.
struct FontFile {
  bool cjk_folder;
  const char* regular;
  const char* bold;
  int face_index;  // within the CJK collection file
};

// Indexed by FontFamily.
constexpr std::array<FontFile, kFontFamilyCount> kFiles = {{
    {false, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0},
    {false, "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0},
    {false, "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", 0},
    {true, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0},
    {true, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1},
    {true, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2},
}};

FontFamily PrimaryFamily(Language language) {
  switch (language) {
    case Language::kJapanese:
      return FontFamily::kCjkJapanese;
    case Language::kKorean:
      return FontFamily::kCjkKorean;
    case Language::kChinese:
      return FontFamily::kCjkSimplified;
    case Language::kHindi:
      return FontFamily::kDevanagari;
    case Language::kArabic:
      return FontFamily::kArabic;
    default:
      return FontFamily::kLatin;
  }
}

bool IsCjk(FontFamily family) {
  return family == FontFamily::kCjkJapanese || family == FontFamily::kCjkKorean ||
         family == FontFamily::kCjkSimplified;
}

// Han characters take the face of the label's language, so a Japanese label gets Japanese
// glyph forms; outside the CJK languages the script decides.
FontFamily CjkFamily(hb_script_t script, Language language) {
  const FontFamily primary = PrimaryFamily(language);
  if (IsCjk(primary)) return primary;
  if (script == HB_SCRIPT_HANGUL) return FontFamily::kCjkKorean;
  if (script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA) return FontFamily::kCjkJapanese;
  return FontFamily::kCjkSimplified;
}

// Scripts not listed, such as the common script of digits and punctuation, follow the label's
// language, so they match the text around them.
FontFamily FamilyForScript(hb_script_t script, Language language) {
  switch (script) {
    case HB_SCRIPT_ARABIC:
      return FontFamily::kArabic;
    case HB_SCRIPT_DEVANAGARI:
      return FontFamily::kDevanagari;
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_HANGUL:
    case HB_SCRIPT_BOPOMOFO:
      return CjkFamily(script, language);
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_GREEK:
      return FontFamily::kLatin;
    default:
      return PrimaryFamily(language);
  }
}

}  // namespace

FontCollection::FontCollection(FontFolders folders) : folders_(std::move(folders)) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    log::Error("text: FreeType did not start; labels will show no glyphs");
  }
}

// Fonts must go before the library, because FT_Done_FreeType also destroys the faces still open
// and each Font would then release its face a second time. The members themselves are destroyed
// only after this body.
FontCollection::~FontCollection() {
  for (auto& font : owned_) font.reset();
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

Font* FontCollection::Get(FontId id) {
  // Each family has two neighbouring slots, regular then bold: bold kCjkKorean is 4 * 2 + 1 = 9.
  const int index = id.Index();
  if (tried_[index]) return resolved_[index];
  // Set before anything can fail, so a missing font is neither opened nor reported again; later
  // calls return the stored pointer, which may be null.
  tried_[index] = true;
  if (library_ == nullptr) return nullptr;
  const FontFile& file = kFiles[static_cast<int>(id.family)];
  const auto& folder = file.cjk_folder ? folders_.opentype : folders_.truetype;
  const char* name = id.bold ? file.bold : file.regular;
  owned_[index] = Font::Open(library_, (folder / name).string(), file.face_index);
  resolved_[index] = owned_[index].get();
  if (resolved_[index] != nullptr) return resolved_[index];
  if (id.bold) {
    log::Warning("text: no {} in {}; bold labels use the regular weight", name, folder.string());
    // The bold slot borrows the pointer owned by the regular slot. The call goes only one level
    // deep, since the regular request never reaches this branch, and it yields null when the
    // regular file cannot be opened either.
    resolved_[index] = Get({id.family, false});
  } else {
    log::Warning("text: cannot open font {} (face {}) in {}", name, file.face_index,
                 folder.string());
  }
  return resolved_[index];
}

FontId FontCollection::Choose(char32_t code_point, hb_script_t script, Language language,
                              bool bold) {
  const FontId preferred{FamilyForScript(script, language), bold};
  // The list may repeat a family, as Latin text in an English label does with its first three
  // entries; repeats are cheap because Get remembers its answers.
  const FontFamily order[] = {preferred.family,    PrimaryFamily(language),
                              FontFamily::kLatin,  CjkFamily(script, language),
                              FontFamily::kArabic, FontFamily::kDevanagari};
  for (FontFamily family : order) {
    const FontId candidate{family, bold};
    Font* font = Get(candidate);
    if (font != nullptr && font->HasGlyph(code_point)) return candidate;
  }
  return preferred;
}

Font* FontCollection::LineFont(Language language, bool bold) {
  Font* font = Get({PrimaryFamily(language), bold});
  // Still null when the Latin font cannot be opened, so callers must check.
  return font != nullptr ? font : Get({FontFamily::kLatin, bold});
}

}  // namespace fl
