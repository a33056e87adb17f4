#include "platform/data/text_table.h"

#include <algorithm>
#include <vector>

#include "platform/data/resource_store.h"

namespace fl {
namespace fs = std::filesystem;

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
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string name = store.RelativeName(file);
    auto json = store.ReadJson(file, errors);
    if (!json) continue;
    if (!json->is_object()) {
      errors.push_back({name, "", "", "", "expected {\"id\": {\"en\": \"...\", …}}"});
      continue;
    }
    for (const auto& [id, cells] : json->items()) {
      if (auto it = defined_in.find(id); it != defined_in.end()) {
        errors.push_back({name, "", "", id, "phrase id is also defined in " + it->second});
        continue;
      }
      defined_in[id] = name;
      Phrase phrase;
      phrase.id = id;
      if (!cells.is_object()) {
        errors.push_back({name, "", "", id, "expected an object of language codes to texts"});
        continue;
      }
      for (const auto& [code, text] : cells.items()) {
        if (LanguageIndex(code) < 0) {
          errors.push_back({name, "", "", id, "unknown language \"" + code + "\""});
        }
      }
      for (int i = 0; i < kLanguageCount; ++i) {
        const std::string code(kLanguageCodes[i]);
        auto cell = cells.find(code);
        if (cell == cells.end() || !cell->is_string() || cell->get<std::string>().empty()) {
          errors.push_back(
              {name, "", "", id, "missing or empty text for language \"" + code + "\""});
          continue;
        }
        phrase.texts[i] = cell->get<std::string>();
      }
      phrases.emplace(id, std::move(phrase));
    }
  }
  return phrases;
}

}  // namespace fl
