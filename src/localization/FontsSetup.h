#pragma once
// The program-wide per-language text settings: a font name and a font size percentage for
// each language. The newest instance serves every scene and survives scene loads.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class FontsSetup : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  static inline fl::Ref<FontsSetup> _I;

  // The fonts are held for the scenes; labels keep the font the text layer picks.
  std::string _EnglishFont;
  int _EnglishTextSizePercent = 100;
  std::string _FrenchFont;
  int _FrenchTextSizePercent = 100;
  std::string _GermanFont;
  int _GermanTextSizePercent = 100;
  std::string _PolskiFont;
  int _PolskiTextSizePercent = 100;
  std::string _SpanishFont;
  int _SpanishTextSizePercent = 100;
  std::string _ItalianoFont;
  int _ItalianoTextSizePercent = 100;
  std::string _JapaneseFont;
  int _JapaneseTextSizePercent = 100;
  std::string _CzechFont;
  int _CzechTextSizePercent = 100;
  std::string _KoreanFont;
  int _KoreanTextSizePercent = 100;
  std::string _ChineseFont;
  int _ChineseTextSizePercent = 100;
  std::string _HindiFont;
  int _HindiTextSizePercent = 100;
  std::string _ArabianFont;
  int _ArabianTextSizePercent = 100;
  std::string _TurkishFont;
  int _TurkishTextSizePercent = 100;
  std::string _RussianFont;
  int _RussianTextSizePercent = 100;

  void Created() override;

  // The size percentage of a language index 0 … 13.
  int SizePercent(int language) const;
};
