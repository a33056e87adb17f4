/*
 * Reads a phrase file in one pass over its text, with no document in between. Each id's texts go
 * straight into the phrase being filled, the first departure from the plain form ends the read
 * with null, and the finished list is sorted by id so that a repeated id shows up as two
 * neighbours.
 */
#include "platform/data/plain_phrases.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/quick_json_reader.h"
#include "platform/data/text_table.h"

namespace fl {
namespace {

using Texts = std::array<std::string, kLanguageCount>;

// An object of language codes to non-empty texts, each code once; an empty text marks a code
// not yet seen.
bool ReadTexts(JsonCursor& in, Texts& texts, Texts* spoken) {
  if (!in.Next('{')) return false;
  if (in.Next('}')) return true;
  std::string key;
  bool spoken_seen = false;
  do {
    if (!in.NextString(key) || !in.Next(':')) return false;
    if (spoken && key == "spoken") {
      // Null for `spoken` here means that a "spoken" key inside the spoken object is looked up as
      // a language code, so the nesting stops at one level.
      if (spoken_seen || !ReadTexts(in, *spoken, nullptr)) return false;
      spoken_seen = true;
      continue;
    }
    const int index = LanguageIndex(key);
    if (index < 0) return false;
    std::string& text = texts[static_cast<std::size_t>(index)];
    if (!text.empty() || !in.NextString(text) || text.empty()) return false;
  } while (in.Next(','));
  return in.Next('}');
}

}  // namespace

std::optional<std::vector<Phrase>> ReadPlainPhrases(std::string_view text) {
  JsonCursor in(text);
  std::vector<Phrase> phrases;
  if (!in.Next('{')) return std::nullopt;
  if (!in.Next('}')) {
    do {
      Phrase& phrase = phrases.emplace_back();
      if (!in.NextString(phrase.id) || !in.Next(':') ||
          !ReadTexts(in, phrase.texts, &phrase.spoken)) {
        return std::nullopt;
      }
      // Only the main texts have to be complete; the spoken ones may cover some of the languages.
      const bool every_language = std::none_of(phrase.texts.begin(), phrase.texts.end(),
                                               [](const std::string& t) { return t.empty(); });
      if (!every_language) return std::nullopt;
    } while (in.Next(','));
    if (!in.Next('}')) return std::nullopt;
  }
  if (!in.AtEnd()) return std::nullopt;
  std::sort(phrases.begin(), phrases.end(),
            [](const Phrase& a, const Phrase& b) { return a.id < b.id; });
  const auto twice =
      std::adjacent_find(phrases.begin(), phrases.end(),
                         [](const Phrase& a, const Phrase& b) { return a.id == b.id; });
  if (twice != phrases.end()) return std::nullopt;
  return phrases;
}

}  // namespace fl
