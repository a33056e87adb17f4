/*
 * Ties each language index to a font name and a size percentage through one table of member
 * pointers. Registration loops over that table and the size lookup indexes it, so both use the
 * same members. Created publishes the instance in _I, where LocalizationText finds it when it
 * sizes a label.
 */
#include "localization/FontsSetup.h"

#include <array>

#include "platform/core/references.h"
#include "platform/core/scene_object.h"

namespace {

using F = FontsSetup;

// Pairs two members of one language with the field names they are registered under.
struct LanguageSettings {
  const char* font_name;
  std::string F::*font;
  const char* percent_name;
  int F::*percent;
};

// Row order is the language index, 0 English to 13 Russian. A row out of place would still
// register correctly but give SizePercent another language's value.
const std::array<LanguageSettings, fl::kLanguageCount> kSettings{{
    {"_EnglishFont", &F::_EnglishFont, "_EnglishTextSizePercent", &F::_EnglishTextSizePercent},
    {"_FrenchFont", &F::_FrenchFont, "_FrenchTextSizePercent", &F::_FrenchTextSizePercent},
    {"_GermanFont", &F::_GermanFont, "_GermanTextSizePercent", &F::_GermanTextSizePercent},
    {"_PolskiFont", &F::_PolskiFont, "_PolskiTextSizePercent", &F::_PolskiTextSizePercent},
    {"_SpanishFont", &F::_SpanishFont, "_SpanishTextSizePercent", &F::_SpanishTextSizePercent},
    {"_ItalianoFont", &F::_ItalianoFont, "_ItalianoTextSizePercent", &F::_ItalianoTextSizePercent},
    {"_JapaneseFont", &F::_JapaneseFont, "_JapaneseTextSizePercent", &F::_JapaneseTextSizePercent},
    {"_CzechFont", &F::_CzechFont, "_CzechTextSizePercent", &F::_CzechTextSizePercent},
    {"_KoreanFont", &F::_KoreanFont, "_KoreanTextSizePercent", &F::_KoreanTextSizePercent},
    {"_ChineseFont", &F::_ChineseFont, "_ChineseTextSizePercent", &F::_ChineseTextSizePercent},
    {"_HindiFont", &F::_HindiFont, "_HindiTextSizePercent", &F::_HindiTextSizePercent},
    {"_ArabianFont", &F::_ArabianFont, "_ArabianTextSizePercent", &F::_ArabianTextSizePercent},
    {"_TurkishFont", &F::_TurkishFont, "_TurkishTextSizePercent", &F::_TurkishTextSizePercent},
    {"_RussianFont", &F::_RussianFont, "_RussianTextSizePercent", &F::_RussianTextSizePercent},
}};

}  // namespace

void FontsSetup::Register(fl::TypeTable& table) {
  auto type = table.Type<FontsSetup>("FontsSetup");
  for (const LanguageSettings& s : kSettings) {
    type.Field(s.font_name, s.font).Field(s.percent_name, s.percent);
  }
}

void FontsSetup::Created() {
  _I = this;
  object().KeepAcrossLoads();
}

// Does no range check, so the caller must pass 0 to 13; LocalizationText tests the index first.
// Index 3 reads the fourth row, _PolskiTextSizePercent.
int FontsSetup::SizePercent(int language) const {
  return this->*kSettings[language].percent;
}
