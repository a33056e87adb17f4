#pragma once
// Values that data files refer to by name and that the loader checks exist.

#include <array>
#include <string>

namespace fl {

inline constexpr int kLanguageCount = 14;

// {"template": "name"}: an object template in the resource store.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
};

// {"asset": "kind/name"}: a model, picture, sound, effect … by kind and name.
struct AssetRef {
  std::string kind;
  std::string name;
  bool empty() const { return name.empty(); }
};

// {"phrase": "id"}: one text in each of the fourteen languages.
struct Phrase {
  std::string id;
  std::array<std::string, kLanguageCount> texts;
  // What the voice reads where it cannot read the written text (Japanese kanji); empty: the text.
  std::array<std::string, kLanguageCount> spoken;
};

}  // namespace fl
