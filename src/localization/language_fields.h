#pragma once
// The per-language members of the localization components, in language index order
// (0 English … 13 Russian), so that one index picks a member and one loop registers them.

#include <array>

#include "platform/core/math.h"
#include "platform/core/references.h"

inline bool IsLanguageIndex(int index) {
  return index >= 0 && index < fl::kLanguageCount;
}

using LanguageNames = std::array<const char*, fl::kLanguageCount>;

inline constexpr LanguageNames kLanguageOffsetNames = {
    "_EnglishOffset", "_FrenchOffset",   "_GermanOffset",  "_PolskiOffset", "_SpanishOffset",
    "_ItalianOffset", "_JapaneseOffset", "_CzechOffset",   "_KoreanOffset", "_ChineseOffset",
    "_HindiOffset",   "_ArabianOffset",  "_TurkishOffset", "_RussianOffset"};

// The fourteen vectors of a per-language layout component.
template <typename T>
constexpr std::array<fl::Vec3 T::*, fl::kLanguageCount> LanguageOffsets() {
  return {&T::_EnglishOffset, &T::_FrenchOffset,  &T::_GermanOffset,   &T::_PolskiOffset,
          &T::_SpanishOffset, &T::_ItalianOffset, &T::_JapaneseOffset, &T::_CzechOffset,
          &T::_KoreanOffset,  &T::_ChineseOffset, &T::_HindiOffset,    &T::_ArabianOffset,
          &T::_TurkishOffset, &T::_RussianOffset};
}

// The vector of `language`, or null outside 0 … 13.
template <typename T>
const fl::Vec3* LanguageOffset(const T& component, int language) {
  if (!IsLanguageIndex(language)) return nullptr;
  return &(component.*LanguageOffsets<T>()[language]);
}

template <typename T, typename Builder>
void RegisterLanguageOffsets(Builder& builder) {
  const auto members = LanguageOffsets<T>();
  for (int i = 0; i < fl::kLanguageCount; ++i) builder.Field(kLanguageOffsetNames[i], members[i]);
}
