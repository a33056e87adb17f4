#pragma once
// The fourteen interface languages, numbered as the game saves them.

#include <optional>
#include <string_view>

#include "platform/core/references.h"  // kLanguageCount

namespace fl {

enum class Language {
  kEnglish,
  kFrench,
  kGerman,
  kPolish,
  kSpanish,
  kItalian,
  kJapanese,
  kCzech,
  kKorean,
  kChinese,
  kHindi,
  kArabic,
  kTurkish,
  kRussian,
};


// The language with this saved index, or nothing outside 0 … 13.
std::optional<Language> LanguageFromIndex(int index);

// Two-letter code: "en", "fr", … "ru".
std::string_view LanguageCode(Language language);

// Paragraphs in this language start from the right.
bool IsRightToLeft(Language language);

}  // namespace fl
