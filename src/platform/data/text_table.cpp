/*
 * Builds the phrase table by reading the JSON files of the data's text folder in path order. Each
 * file is tried as plain phrases first, and only when that gives nothing is it parsed as general
 * JSON and checked cell by cell. Both ways share one record of which file defined an id, so
 * duplicates are caught across files. Problems are appended to the error list and reading goes on,
 * so the returned table can be partial: callers must look at the errors too.
 */
#include "platform/data/text_table.h"

#include <algorithm>
#include <vector>

#include "platform/core/json_file.h"
#include "platform/data/plain_phrases.h"
#include "platform/data/resource_store.h"

namespace fl {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSpoken = "spoken";

// A non-empty text, or null.
std::string* TextOf(nlohmann::json& cell) {
  if (!cell.is_string()) return nullptr;
  auto& text = cell.get_ref<std::string&>();
  return text.empty() ? nullptr : &text;
}

// The cells' texts are moved into the phrase: the document is thrown away after.
void ReadSpoken(nlohmann::json& cells, Phrase& phrase, const std::string& file,
                LoadErrors& errors) {
  // A bad reading is only reported: the phrase keeps its written texts and its other readings.
  if (!cells.is_object()) {
    errors.push_back({file, "", "", phrase.id, "\"spoken\" expects an object of language codes"});
    return;
  }
  for (auto& [code, text] : cells.items()) {
    const int index = LanguageIndex(code);
    if (index < 0) {
      errors.push_back(
          {file, "", "", phrase.id, "unknown language \"" + code + "\" in \"spoken\""});
    } else if (std::string* spoken = TextOf(text)) {
      phrase.spoken[index] = std::move(*spoken);
    } else {
      errors.push_back(
          {file, "", "", phrase.id, "empty spoken text for language \"" + code + "\""});
    }
  }
}

}  // namespace

// The index is the code's place in kLanguageCodes, so "ja" gives 6; the match is case-sensitive.
// Phrase texts and readings are stored under this index, so reordering the codes moves both.
int LanguageIndex(std::string_view code) {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (kLanguageCodes[i] == code) return i;
  }
  return -1;
}

std::map<std::string, Phrase, std::less<>> ReadTextTables(const ResourceStore& store,
                                                          LoadErrors& errors) {
  std::map<std::string, Phrase, std::less<>> phrases;
  std::map<std::string, std::string> defined_in;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(store.folder() / "text", ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting fixes which definition wins. If a.json and b.json both
  // define an id, the one in a.json is kept and the error is filed under b.json.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string name = store.RelativeName(file);
    std::string error;
    const std::optional<std::string> contents = ReadDataFile(file, error);
    if (auto plain = contents ? ReadPlainPhrases(*contents) : std::nullopt) {
      for (Phrase& phrase : *plain) {
        if (auto it = defined_in.find(phrase.id); it != defined_in.end()) {
          errors.push_back({name, "", "", phrase.id, "phrase id is also defined in " + it->second});
          continue;
        }
        defined_in[phrase.id] = name;
        // The key needs its own copy, because the phrase, id included, is moved in the same call.
        std::string id = phrase.id;
        phrases.emplace(std::move(id), std::move(phrase));
      }
      continue;
    }
    std::optional<nlohmann::json> json = contents ? ParseJsonText(*contents, error) : std::nullopt;
    if (!json) {
      errors.push_back({name, "", "", "", error});
      continue;
    }
    if (!json->is_object()) {
      errors.push_back({name, "", "", "", "expected {\"id\": {\"en\": \"...\", …}}"});
      continue;
    }
    for (auto& [id, cells] : json->items()) {
      if (auto it = defined_in.find(id); it != defined_in.end()) {
        errors.push_back({name, "", "", id, "phrase id is also defined in " + it->second});
        continue;
      }
      // Recorded before the cells are checked, so an id with malformed cells still counts as taken
      // in later files.
      defined_in[id] = name;
      Phrase phrase;
      phrase.id = id;
      if (!cells.is_object()) {
        errors.push_back({name, "", "", id, "expected an object of language codes to texts"});
        continue;
      }
      for (const auto& [code, text] : cells.items()) {
        if (code != kSpoken && LanguageIndex(code) < 0) {
          errors.push_back({name, "", "", id, "unknown language \"" + code + "\""});
        }
      }
      if (auto spoken = cells.find(kSpoken); spoken != cells.end()) {
        ReadSpoken(*spoken, phrase, name, errors);
      }
      // Going through the languages rather than the cells is what finds absent ones. A phrase with
      // gaps is still added, with one error per gap.
      for (int i = 0; i < kLanguageCount; ++i) {
        auto cell = cells.find(kLanguageCodes[i]);
        std::string* text = cell == cells.end() ? nullptr : TextOf(*cell);
        if (!text) {
          errors.push_back(
              {name, "", "", id,
               "missing or empty text for language \"" + std::string(kLanguageCodes[i]) + "\""});
          continue;
        }
        phrase.texts[i] = std::move(*text);
      }
      phrases.emplace(id, std::move(phrase));
    }
  }
  return phrases;
}

}  // namespace fl
