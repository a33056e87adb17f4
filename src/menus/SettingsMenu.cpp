/*
 * Steps through three settings held in initscript and brings the screen in line with them. Each
 * Set method changes its own value and then calls UpdateText, which rewrites all three labels,
 * reapplies resolution and post-processing, and saves. Values outside a setting's known range are
 * left as they are.
 */
#include "menus/SettingsMenu.h"

#include "localization/LocalizationText.h"
#include "platform/components/audio_mixer.h"
#include "platform/data/instantiate.h"
#include "platform/scene_render/post_processing.h"
#include "platform/ui/ui_label.h"
#include "state/SaveGame.h"
#include "state/initscript.h"
#include "state/levelcontrol.h"

namespace {

constexpr float kSilentDb = -80.0f;
constexpr float kFullDb = 0.0f;
// The off and on words come after the three quality words, so that startgraphics 0 to 2 can serve
// directly as an index into _LocalizedWords.
constexpr std::size_t kOffWord = 3;
constexpr std::size_t kOnWord = 4;

}  // namespace

void SettingsMenu::Register(fl::TypeTable& table) {
  table.Type<SettingsMenu>("SettingsMenu")
      .Field("volumetext", &SettingsMenu::volumetext)
      .Field("qualitytext", &SettingsMenu::qualitytext)
      .Field("bloodtext", &SettingsMenu::bloodtext)
      .Field("menuClick", &SettingsMenu::menuClick)
      .Field("_MenuPostProcessing", &SettingsMenu::_MenuPostProcessing)
      .Field("_LocalizedWords", &SettingsMenu::_LocalizedWords)
      .Operation("SetVolume", &SettingsMenu::SetVolume)
      .Operation("SetQuality", &SettingsMenu::SetQuality)
      .Operation("SetBlood", &SettingsMenu::SetBlood)
      .Operation("UpdateText", &SettingsMenu::UpdateText);
}

void SettingsMenu::BecameActive() {
  // Loading must come first: UpdateText ends with a save, which would otherwise write the values
  // in memory over the stored ones.
  SaveGame::Load();
  UpdateText();
}

std::string SettingsMenu::Word(std::size_t n) const {
  const LocalizationText* word = n < _LocalizedWords.size() ? _LocalizedWords[n].get() : nullptr;
  return word ? word->GetLocalizedWord() : std::string();
}

void SettingsMenu::SetVolume() {
  if (!menuClick.empty()) fl::Spawn(menuClick, fl::Vec3(0.0f), fl::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (initscript::startvolume == 0) {
    initscript::startvolume = 1;
    fl::AudioMixer::SetVolume(kFullDb);
  } else if (initscript::startvolume == 1) {
    initscript::startvolume = 0;
    fl::AudioMixer::SetVolume(kSilentDb);
  } else {
    // An unknown value returns before UpdateText, so nothing is relabelled or saved.
    return;
  }
  UpdateText();
}

void SettingsMenu::SetQuality() {
  if (!menuClick.empty()) fl::Spawn(menuClick, fl::Vec3(0.0f), fl::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (initscript::startgraphics >= 0 && initscript::startgraphics <= 2) {
    // Goes 0, 1, 2 and round again: from 2, (2 + 1) % 3 gives 0.
    initscript::startgraphics = (initscript::startgraphics + 1) % 3;
  }
  UpdateText();
  SaveGame::Save();
}

void SettingsMenu::SetBlood() {
  if (!menuClick.empty()) fl::Spawn(menuClick, fl::Vec3(0.0f), fl::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (initscript::bloodOn == 0) {
    initscript::bloodOn = 1;
  } else if (initscript::bloodOn == 1) {
    initscript::bloodOn = 0;
  }
  UpdateText();
  SaveGame::Save();
}

// Also serves as the apply step, so calling it does more than relabel. A label whose setting is
// out of range keeps its old text.
void SettingsMenu::UpdateText() {
  if (bloodtext && (initscript::bloodOn == 0 || initscript::bloodOn == 1)) {
    bloodtext->text = Word(initscript::bloodOn == 0 ? kOffWord : kOnWord);
  }
  if (volumetext && (initscript::startvolume == 0 || initscript::startvolume == 1)) {
    volumetext->text = Word(initscript::startvolume == 0 ? kOffWord : kOnWord);
  }
  if (qualitytext && initscript::startgraphics >= 0 && initscript::startgraphics <= 2) {
    qualitytext->text = Word(static_cast<std::size_t>(initscript::startgraphics));
  }
  fl::PostProcessing* effect = _MenuPostProcessing.get();
  // The effect is off while the resolution is applied and comes back only afterwards, for a level
  // other than 0 and 1.
  if (effect) effect->set_enabled(false);
  levelcontrol::ApplyResolution();
  if (effect && initscript::startgraphics != 0 && initscript::startgraphics != 1) {
    effect->set_enabled(true);
  }
  SaveGame::Save();
}
