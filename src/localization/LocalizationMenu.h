#pragma once
// The language selection screen: a pick sets the program's language, saves, and hands over
// to the main menu, whose labels show the new language as they are switched on.

#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

class LocalizationMenu : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  fl::Ref<fl::SceneObject> _LocalizationMenuCanvas;
  fl::Ref<fl::SceneObject> _MainMenuCanvas;
  // Shown over a scene whose time stands still while the screen is open.
  bool _IsInCutscene = false;

  void BecameActive() override;
  void FirstFrame() override;

  // No range check: an index outside 0 … 13 is stored and selects no language.
  void SetLocalizationLanguage(int pLanguage);

 private:
  // The button of the language shown now stands out from the others.
  void MarkShownLanguage();
  // Buttons call operations without arguments: one operation per language index.
  template <int kLanguage>
  void SetLocalizationLanguageTo() {
    SetLocalizationLanguage(kLanguage);
  }
  template <int... kLanguages>
  static void RegisterLanguageButtons(fl::TypeBuilder<LocalizationMenu>& type,
                                      std::integer_sequence<int, kLanguages...>);
};
