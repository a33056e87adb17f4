#pragma once
// The phrase table: data/text/*.json, each {"id": {"en": "...", "fr": "...", …}} with a
// text for every one of the fourteen languages, and optionally {"spoken": {"ja": "..."}}:
// the reading the speech voice gets instead of a language's written text.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/references.h"
#include "platform/data/load_error.h"

namespace fl {

class ResourceStore;

// Language codes in their index order.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "en", "fr", "de", "pl", "es", "it", "ja", "cs", "ko", "zh", "hi", "ar", "tr", "ru"};

int LanguageIndex(std::string_view code);  // -1 when unknown

// Missing or empty cells are errors naming the id and the language.
std::map<std::string, Phrase, std::less<>> ReadTextTables(const ResourceStore& store,
                                                          LoadErrors& errors);

}  // namespace fl
