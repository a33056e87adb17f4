// The plain phrase reader takes only files the document reader would read without a word, and
// gives the same phrases for them; everything else it leaves to the document reader.

#include "platform/data/plain_phrases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/json_file.h"
#include "platform/data/text_table.h"

namespace fl {
namespace {

// A phrase object with every language, `extra` spliced in after the first cell.
std::string Cells(const std::string& extra = "") {
  std::string cells = "{";
  for (int i = 0; i < kLanguageCount; ++i) {
    cells += (i ? ", \"" : "\"") + std::string(kLanguageCodes[static_cast<std::size_t>(i)]) +
             "\": \"t" + std::to_string(i) + "\"";
    if (i == 0) cells += extra;
  }
  return cells + "}";
}

TEST(PlainPhrasesTest, ReadsACleanFileInIdOrder) {
  const std::string text = "{\"b\": " + Cells(R"(, "spoken": {"ja": "kana"})") +
                           ",\n \"a\": " + Cells() + ", \"c\\u00e9\": " + Cells() + "}";
  const auto phrases = ReadPlainPhrases(text);
  ASSERT_TRUE(phrases);
  ASSERT_EQ(phrases->size(), 3u);
  EXPECT_EQ((*phrases)[0].id, "a");
  EXPECT_EQ((*phrases)[1].id, "b");
  EXPECT_EQ((*phrases)[2].id, "c\xc3\xa9");
  EXPECT_EQ((*phrases)[1].texts[13], "t13");
  EXPECT_EQ((*phrases)[1].spoken[static_cast<std::size_t>(LanguageIndex("ja"))], "kana");
  EXPECT_TRUE((*phrases)[0].spoken[static_cast<std::size_t>(LanguageIndex("ja"))].empty());
  EXPECT_TRUE(ReadPlainPhrases(" {} "));
}

TEST(PlainPhrasesTest, LeavesEveryFlawToTheDocumentReader) {
  const std::string missing = R"({"en": "a"})";
  const std::string cases[] = {
      "{\"a\": " + missing + "}",
      "{\"a\": " + Cells(R"(, "xx": "b")") + "}",                   // unknown language
      "{\"a\": " + Cells(R"(, "en": "again")") + "}",               // a language twice
      "{\"a\": " + Cells(R"(, "fr": "")") + "}",                    // an empty text
      "{\"a\": " + Cells(R"(, "spoken": {"jp": "b"})") + "}",       // unknown spoken language
      "{\"a\": " + Cells(R"(, "spoken": {"ja": ""})") + "}",        // empty reading
      "{\"a\": " + Cells(R"(, "spoken": {}, "spoken": {})") + "}",  // spoken twice
      "{\"a\": " + Cells(R"(, "spoken": "b")") + "}",               // spoken not an object
      "{\"a\": " + Cells() + ", \"a\": " + Cells() + "}",           // an id twice
      "{\"a\": " + Cells(R"(, "de": 5)") + "}",                     // not a text
      "{\"a\": [\"b\"]}",
      "[]",
      "{\"a\": " + Cells() + "} {}",
      "{\"a\": " + Cells() + ",}",
      "{\"a\": " + Cells().substr(0, 20),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadPlainPhrases(text));
  }
}

TEST(PlainPhrasesTest, ReadsTheGamesFilesAsTheirDocumentsSay) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(FL_SOURCE_DIR) / "data/text")) {
    SCOPED_TRACE(entry.path().string());
    std::string error;
    const auto text = ReadDataFile(entry.path(), error);
    ASSERT_TRUE(text) << error;
    const auto phrases = ReadPlainPhrases(*text);
    ASSERT_TRUE(phrases);
    const nlohmann::json document = nlohmann::json::parse(*text);
    ASSERT_EQ(phrases->size(), document.size());
    for (const Phrase& phrase : *phrases) {
      const nlohmann::json& cells = document.at(phrase.id);
      for (int i = 0; i < kLanguageCount; ++i) {
        const std::string code(kLanguageCodes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(phrase.texts[static_cast<std::size_t>(i)], cells.at(code).get<std::string>());
        const std::string spoken = cells.contains("spoken") && cells["spoken"].contains(code)
                                       ? cells["spoken"][code].get<std::string>()
                                       : "";
        EXPECT_EQ(phrase.spoken[static_cast<std::size_t>(i)], spoken) << phrase.id << " " << code;
      }
    }
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace fl
