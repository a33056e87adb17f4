/*
 * Keeps one text per language and writes the one picked by SavedValues::_Language into a label, at
 * creation, on activation and on request. Created copies the phrase in and measures the label
 * before its call to UpdateText, which can overwrite the measured size. GetLocalizedWord needs no
 * label, so a holder can also serve callers that only want the word.
 */
#include "localization/LocalizationText.h"

#include <array>
#include <cmath>

#include "localization/language_fields.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_text.h"
#include "state/SavedValues.h"

namespace {

using L = LocalizationText;

// Position is the language index, so this order must match kTextNames and the order of
// _Phrase.texts.
const std::array<std::string L::*, fl::kLanguageCount> kTexts = {
    &L::_EnglishText,  &L::_FrenchText,   &L::_GermanText,  &L::_PolskiText, &L::_SpanishText,
    &L::_ItalianoText, &L::_JapaneseText, &L::_CzechText,   &L::_KoreanText, &L::_ChineseText,
    &L::_HindiText,    &L::_ArabianText,  &L::_TurkishText, &L::_RussianText};

constexpr LanguageNames kTextNames = {
    "_EnglishText",  "_FrenchText",   "_GermanText",  "_PolskiText", "_SpanishText",
    "_ItalianoText", "_JapaneseText", "_CzechText",   "_KoreanText", "_ChineseText",
    "_HindiText",    "_ArabianText",  "_TurkishText", "_RussianText"};

// Single precision, (P × 0.01) × B, rounded half to even (the default rounding mode).
int ScaledFontSize(int percent, int base) {
  const float factor = static_cast<float>(percent) * 0.01f;
  const float size = factor * static_cast<float>(base);
  // At 50 percent a base of 25 gives 12.5 and so 12, while 27 gives 13.5 and so 14.
  return static_cast<int>(std::nearbyint(size));
}

}  // namespace

void LocalizationText::Register(fl::TypeTable& table) {
  auto type = table.Type<LocalizationText>("LocalizationText");
  type.Field("_Text", &L::_Text);
  for (int i = 0; i < fl::kLanguageCount; ++i) type.Field(kTextNames[i], kTexts[i]);
  type.Field("_FontsSetup", &L::_FontsSetup)
      .Field("_ManualSize", &L::_ManualSize)
      .Field("_DefaultTextSize", &L::_DefaultTextSize)
      .Field("_Phrase", &L::_Phrase)
      .Operation("UpdateText", &L::UpdateText);
}

void LocalizationText::Created() {
  if (!_Phrase.id.empty()) {
    for (int i = 0; i < fl::kLanguageCount; ++i) this->*kTexts[i] = _Phrase.texts[i];
  }
  if (!_Text) _Text = object().Get<fl::UiLabel>();
  // Measured once, from the unscaled label. Measuring again after UpdateText would compound the
  // percentage: 50 at 80 percent becomes 40, then 32.
  if (_Text && !_ManualSize && !_SizeSet) {
    _DefaultTextSize = _Text->fontSize;
    _SizeSet = true;
  }
  UpdateText();
}

void LocalizationText::BecameActive() {
  UpdateText();
}

std::string LocalizationText::GetLocalizedWord() const {
  const int language = SavedValues::_Language;
  if (!IsLanguageIndex(language)) return "";
  // A holder under an object not yet shown has not copied its phrase in: read the phrase.
  if (!_Phrase.id.empty()) return _Phrase.texts[language];
  return this->*kTexts[language];
}

std::string LocalizationText::GetSpokenWord() const {
  std::string shown = GetLocalizedWord();
  const int language = SavedValues::_Language;
  // An out-of-range language gives an empty word, so the test stops before indexing the phrase.
  // Text that differs from the phrase is spoken as shown, since the reading belongs to the phrase.
  if (shown.empty() || shown != _Phrase.texts[language]) return shown;
  const std::string& reading = _Phrase.spoken[language];
  return reading.empty() ? shown : reading;
}

void LocalizationText::UpdateText() {
  if (!_Text) _Text = object().Get<fl::UiLabel>();
  if (!_Text) return;
  const int language = SavedValues::_Language;
  // A bad index leaves the label's text as it was instead of blanking it.
  if (!IsLanguageIndex(language)) return;
  // The toolkit shapes every label in one language; it is the one labels now show.
  fl::UiText::SetLanguage(language);
  _Text->text = GetLocalizedWord();
  if (const FontsSetup* fonts = FontsSetup::_I.get()) {
    _Text->fontSize = ScaledFontSize(fonts->SizePercent(language), _DefaultTextSize);
  }
}

void LocalizationText::LocalizedWord(fl::UiLabel* label) {
  _Text = label;
  UpdateText();
}
