/*
 * Offers one argument-free operation per language and routes them all into
 * SetLocalizationLanguage, which stores the pick, saves it and swaps the two canvases. Switching
 * the screen on tints the button of the stored language. Over a cutscene, game time is stopped on
 * the first frame and runs again once a language is picked.
 */
#include "localization/LocalizationMenu.h"

#include <string>
#include <utility>

#include "platform/core/references.h"
#include "platform/core/time.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"
#include "state/run_overrides.h"

// The fold expands to one Operation call per index, named SetLocalizationLanguage0 up to
// SetLocalizationLanguage13.
template <int... kLanguages>
void LocalizationMenu::RegisterLanguageButtons(fl::TypeBuilder<LocalizationMenu>& type,
                                               std::integer_sequence<int, kLanguages...>) {
  (type.Operation("SetLocalizationLanguage" + std::to_string(kLanguages),
                  &LocalizationMenu::SetLocalizationLanguageTo<kLanguages>),
   ...);
}

void LocalizationMenu::Register(fl::TypeTable& table) {
  auto type = table.Type<LocalizationMenu>("LocalizationMenu")
                  .Field("_LocalizationMenuCanvas", &LocalizationMenu::_LocalizationMenuCanvas)
                  .Field("_MainMenuCanvas", &LocalizationMenu::_MainMenuCanvas)
                  .Field("_IsInCutscene", &LocalizationMenu::_IsInCutscene);
  RegisterLanguageButtons(type, std::make_integer_sequence<int, fl::kLanguageCount>{});
}

void LocalizationMenu::BecameActive() {
  MarkShownLanguage();
}

void LocalizationMenu::MarkShownLanguage() {
  constexpr fl::Vec4 kShownTint{1.0f, 0.8f, 0.35f, 1.0f};
  for (int language = 0; language < fl::kLanguageCount; ++language) {
    fl::SceneObject* button = object().FindChild("Panel/Language" + std::to_string(language));
    fl::UiButton* press = button ? button->Get<fl::UiButton>() : nullptr;
    if (!press) continue;
    // The other buttons are set back to white, so the mark of an earlier pick does not stay.
    press->normalColor = language == SavedValues::_Language ? kShownTint : fl::Vec4(1.0f);
  }
}

void LocalizationMenu::FirstFrame() {
  if (_IsInCutscene) fl::Time::SetScale(0.0f);
}

void LocalizationMenu::SetLocalizationLanguage(int pLanguage) {
  // Stored before the save and before the main menu is switched on, because its labels read this
  // value when they become active.
  SavedValues::_Language = pLanguage;
  RunOverrides::language.reset();      // the player's own pick outlasts a --lang of this run
  fl::UiText::SetLanguage(pLanguage);  // refused outside 0 … 13
  if (_IsInCutscene) fl::Time::SetScale(1.0f);
  SaveGame::Save();
  _LocalizationMenuCanvas->SetActive(false);
  _MainMenuCanvas->SetActive(true);
}
