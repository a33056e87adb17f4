/*
 * Converts saved numbers to languages with a range check, and languages to their codes and
 * direction.
 */
#include "platform/text/language.h"

#include <array>

namespace fl {
namespace {

// Must keep the order of the Language enum, whose value is the index: kArabic is 11, giving "ar".
constexpr std::array<std::string_view, kLanguageCount> kCodes = {
    "en", "fr", "de", "pl", "es", "it", "ja", "cs", "ko", "zh", "hi", "ar", "tr", "ru"};

}  // namespace

std::optional<Language> LanguageFromIndex(int index) {
  if (index < 0 || index >= kLanguageCount) return std::nullopt;
  return static_cast<Language>(index);
}

std::string_view LanguageCode(Language language) {
  return kCodes[static_cast<int>(language)];
}

bool IsRightToLeft(Language language) {
  return language == Language::kArabic;
}

}  // namespace fl
