#pragma once
// A text holder: one phrase in each of the fourteen languages. It writes the phrase of the
// current language into its label, sized by the language's percentage of the label's base
// size, and serves as a word for behaviours that compose their own messages.

#include <string>

#include "localization/FontsSetup.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"
#include "platform/ui/ui_label.h"

class LocalizationText : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  // Empty: the label on the holder's own object, if any.
  fl::Ref<fl::UiLabel> _Text;
  std::string _EnglishText;
  std::string _FrenchText;
  std::string _GermanText;
  std::string _PolskiText;
  std::string _SpanishText;
  std::string _ItalianoText;
  std::string _JapaneseText;
  std::string _CzechText;
  std::string _KoreanText;
  std::string _ChineseText;
  std::string _HindiText;
  std::string _ArabianText;
  std::string _TurkishText;
  std::string _RussianText;
  // Held for the scenes; the sizes come from FontsSetup::_I.
  fl::Ref<FontsSetup> _FontsSetup;
  // True: _DefaultTextSize is the base size as the scene sets it; the label's is never read.
  bool _ManualSize = false;
  int _DefaultTextSize = 0;  // the label's font size at 100 percent
  // A phrase of the phrase table; when set, its texts fill the fourteen fields at creation.
  fl::Phrase _Phrase;

  void Created() override;
  void BecameActive() override;

  // The phrase of the current language as stored; empty outside 0 … 13.
  std::string GetLocalizedWord() const;
  // What the voice reads for the current language: the phrase's reading where it has one for
  // the text shown, else the text itself.
  std::string GetSpokenWord() const;
  void UpdateText();
  // Drives `label` from now on and shows the current language in it.
  void LocalizedWord(fl::UiLabel* label);

 private:
  bool _SizeSet = false;
};
