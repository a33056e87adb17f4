/*
 * Splits a paragraph in two passes: the first gives every code point a script, the second extends
 * the current run until direction level, script or font changes. The runs come out in text order
 * and cover the paragraph without gaps or overlaps, which line building relies on.
 */
#include "platform/text/text_runs.h"

namespace fl {
namespace {

bool IsNeutral(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Matters only when no character in the paragraph has a script of its own, as in "123".
hb_script_t DefaultScript(Language language) {
  switch (language) {
    case Language::kJapanese:
      return HB_SCRIPT_HIRAGANA;
    case Language::kKorean:
      return HB_SCRIPT_HANGUL;
    case Language::kChinese:
      return HB_SCRIPT_HAN;
    case Language::kHindi:
      return HB_SCRIPT_DEVANAGARI;
    case Language::kArabic:
      return HB_SCRIPT_ARABIC;
    case Language::kRussian:
      return HB_SCRIPT_CYRILLIC;
    default:
      return HB_SCRIPT_LATIN;
  }
}

// Neutral characters take the script before them, and those at the start take the first real
// script that follows. In "12 Б a" the digits and both spaces become Cyrillic and only the last
// letter is Latin. The unresolved scripts go out through own, because marks can no longer be told
// apart after resolving.
std::vector<hb_script_t> ResolvedScripts(std::u32string_view paragraph, Language language,
                                         std::vector<hb_script_t>& own) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  own.resize(paragraph.size());
  hb_script_t first = DefaultScript(language);
  bool found = false;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    own[i] = hb_unicode_script(unicode, paragraph[i]);
    if (!found && !IsNeutral(own[i])) first = own[i], found = true;
  }
  std::vector<hb_script_t> resolved(paragraph.size());
  hb_script_t current = first;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (!IsNeutral(own[i])) current = own[i];
    resolved[i] = current;
  }
  return resolved;
}

}  // namespace

std::vector<TextRun> SplitIntoRuns(std::u32string_view paragraph,
                                   const std::vector<std::uint8_t>& levels, Language language,
                                   bool bold, FontCollection& fonts) {
  std::vector<hb_script_t> own;
  const std::vector<hb_script_t> scripts = ResolvedScripts(paragraph, language, own);
  std::vector<TextRun> runs;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    // A combining mark stays in its base character's font, so the cluster shapes as one.
    const bool mark = own[i] == HB_SCRIPT_INHERITED && !runs.empty();
    // A mark that opens the paragraph has no run to follow, so its font is chosen as for any other
    // character.
    const FontId font =
        mark ? runs.back().font : fonts.Choose(paragraph[i], scripts[i], language, bold);
    if (!runs.empty()) {
      TextRun& last = runs.back();
      // "abc 12" at one level and in one font becomes a single run of length 6, as the space and
      // digits resolved to Latin.
      if (last.level == levels[i] && last.script == scripts[i] && last.font == font) {
        ++last.length;
        continue;
      }
    }
    runs.push_back({static_cast<int>(i), 1, levels[i], scripts[i], font});
  }
  return runs;
}

}  // namespace fl
