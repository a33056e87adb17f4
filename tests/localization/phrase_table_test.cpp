// The phrase table of the game's data folder, read as the game reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/speech_synthesizer.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "platform/text/language.h"
#include "platform/text/text_shaper.h"
#include "platform/text/utf8.h"

namespace {

using Phrases = std::map<std::string, fl::Phrase, std::less<>>;

const Phrases& GamePhrases() {
  static const Phrases* phrases = [] {
    fl::ResourceStore store(std::filesystem::path(FL_SOURCE_DIR) / "data");
    fl::LoadErrors errors;
    auto* read = new Phrases(fl::ReadTextTables(store, errors));
    for (const auto& e : errors) ADD_FAILURE() << e.Describe();
    return read;
  }();
  return *phrases;
}

// A language's own name reads the same in every column; everything else is translated.
bool SameEverywhere(const fl::Phrase& phrase) {
  return std::all_of(phrase.texts.begin(), phrase.texts.end(),
                     [&](const std::string& t) { return t == phrase.texts[0]; });
}

using Range = std::pair<char32_t, char32_t>;

// The letters each language writes with, beyond digits, spaces and punctuation.
std::vector<Range> Letters(fl::Language language) {
  const std::vector<Range> latin = {{U'A', U'Z'}, {U'a', U'z'}, {0xC0, 0x24F}};
  const std::vector<Range> cjk = {{0x3000, 0x303F}, {0x4E00, 0x9FFF}, {0xFF00, 0xFFEF}};
  switch (language) {
    case fl::Language::kJapanese: {
      std::vector<Range> japanese = cjk;
      japanese.push_back({0x3040, 0x30FF});  // kana
      return japanese;
    }
    case fl::Language::kChinese:
      return cjk;
    case fl::Language::kKorean:
      return {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7AF}};
    case fl::Language::kHindi:
      return {{0x0900, 0x097F}};
    case fl::Language::kArabic:
      return {{0x0600, 0x06FF}};
    case fl::Language::kRussian:
      return {{0x0400, 0x04FF}};
    default:
      return latin;
  }
}

bool IsNeutral(char32_t c) {
  const bool ascii_letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
  return (c < 0x80 && !ascii_letter) || (c >= 0xA0 && c <= 0xBF) || (c >= 0x2000 && c <= 0x206F);
}

// Each cell shapes with no missing glyph in its language.
TEST(PhraseTable, EveryTextShapesInItsLanguageWithoutAMissingGlyph) {
  ASSERT_FALSE(GamePhrases().empty());
  fl::TextShaper shaper;
  for (const auto& [id, phrase] : GamePhrases()) {
    for (int i = 0; i < fl::kLanguageCount; ++i) {
      SCOPED_TRACE(id + " / " + std::string(fl::kLanguageCodes[i]));
      fl::TextRequest request;
      request.text = phrase.texts[i];
      request.language = *fl::LanguageFromIndex(i);
      request.pixel_size = 16;
      request.max_width = 900;
      const auto shaped = shaper.Shape(request);
      ASSERT_NE(shaped, nullptr);
      EXPECT_FALSE(shaped->HasMissingGlyphs()) << phrase.texts[i];
      EXPECT_GT(shaped->width, 0.0f);
    }
  }
}

// A translated cell is written in its language's script: no English left behind, no
// cell pasted into the wrong column.
TEST(PhraseTable, TranslatedTextsUseTheirLanguagesScript) {
  for (const auto& [id, phrase] : GamePhrases()) {
    if (SameEverywhere(phrase)) continue;
    for (int i = 0; i < fl::kLanguageCount; ++i) {
      const std::vector<Range> letters = Letters(*fl::LanguageFromIndex(i));
      const std::u32string text = fl::DecodeUtf8(phrase.texts[i]);
      const auto stray = std::find_if(text.begin(), text.end(), [&](char32_t c) {
        const bool own = std::any_of(letters.begin(), letters.end(),
                                     [c](const Range& r) { return c >= r.first && c <= r.second; });
        return !own && !IsNeutral(c);
      });
      EXPECT_EQ(stray, text.end()) << id << " / " << fl::kLanguageCodes[i] << ": U+" << std::hex
                                   << static_cast<unsigned>(*stray) << " in " << phrase.texts[i];
    }
  }
}

// Briefings are spoken: each language's voice reads all of it (Japanese through its reading in
// kana) rather than naming characters it does not know.
TEST(PhraseTable, EveryBriefingIsReadByItsLanguagesVoice) {
  fl::SpeechSynthesizer speech;
  int briefings = 0;
  for (const auto& [id, phrase] : GamePhrases()) {
    if (!id.starts_with("briefing.")) continue;
    ++briefings;
    for (int i = 0; i < fl::kLanguageCount; ++i) {
      const std::string& said = phrase.spoken[i].empty() ? phrase.texts[i] : phrase.spoken[i];
      EXPECT_TRUE(speech.ReadsAll(said, fl::kLanguageCodes[i]))
          << id << " / " << fl::kLanguageCodes[i] << ": " << said;
    }
  }
  EXPECT_GT(briefings, 0);
}

}  // namespace
