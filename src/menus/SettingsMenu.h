#pragma once
// The settings screen: sound on or off, graphics low, medium or high, blood on or off. Each
// tap changes the setting, applies what can be applied at once, relabels the buttons in the
// current language and saves. Opening the screen reads the stored settings back first.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class PostProcessing;
class UiLabel;
}  // namespace fl
class LocalizationText;

class SettingsMenu : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  // The mixer is the program's one AudioMixer; "volume" is set on it directly.
  fl::Ref<fl::UiLabel> volumetext;
  fl::Ref<fl::UiLabel> qualitytext;
  fl::Ref<fl::UiLabel> bloodtext;
  fl::TemplateRef menuClick;
  fl::Ref<fl::PostProcessing> _MenuPostProcessing;
  // Low, medium, high, off, on.
  std::vector<fl::Ref<LocalizationText>> _LocalizedWords;

  void BecameActive() override;

  void SetVolume();
  void SetQuality();
  void SetBlood();
  void UpdateText();

 private:
  // Word n of _LocalizedWords in the current language; empty when it is missing.
  std::string Word(std::size_t n) const;
};
