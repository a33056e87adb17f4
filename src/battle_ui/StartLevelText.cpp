#include "battle_ui/StartLevelText.h"

#include <algorithm>
#include <string>

#include "localization/LocalizationText.h"
#include "platform/components/audio_source.h"
#include "platform/components/speech.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/text/language.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_label.h"
#include "state/SavedValues.h"
#include "state/initscript.h"

namespace {
// The panel outlives its fade-out by this long.
constexpr float kRemoveAfterFade = 2.5f;
// A voice longer than the panel keeps it (invisible) until the last word, plus this.
constexpr float kRemoveAfterVoice = 0.5f;
}  // namespace

void StartLevelText::FirstFrame() {
  if (fadingGroup) fadingGroup->alpha = 0.0f;
  _LevelTalkText = object().Get<fl::UiLabel>();
  const int level = initscript::playinglevel;
  if (_MissionText) {
    const std::string word = _LocalizedWordMission ? _LocalizedWordMission->GetLocalizedWord() : "";
    _MissionText->text = word + " " + std::to_string(level);
  }
  const std::vector<fl::Ref<LocalizationText>>* briefings = nullptr;
  if (initscript::fraction == 0) briefings = &_UsLocalizationTexts;
  if (initscript::fraction == 1) briefings = &_GerLocalizationTexts;
  // A mission outside the lists (a scene opened on its own) keeps the panel's own text, silent.
  if (briefings && level >= 1 && level <= static_cast<int>(briefings->size())) {
    if (const LocalizationText* holder = (*briefings)[level - 1].get()) {
      const std::string text = holder->GetLocalizedWord();
      if (_LevelTalkText) _LevelTalkText->text = text;
      const auto language = fl::LanguageFromIndex(SavedValues::_Language);
      if (voiceSource && language && !text.empty()) {
        // Synthesized while the battle starts; the removal waits for the voice's length.
        voice_ = fl::PendingSpeech::Start(holder->GetSpokenWord(),
                                          std::string(fl::LanguageCode(*language)));
        shown_at_ = world().clock().time;
        return;
      }
    }
  }
  world().Destroy(&object(), caszmizeni + kRemoveAfterFade);
}

void StartLevelText::TakeVoice() {
  const auto clip = voice_.Take();
  if (voiceSource) voiceSource->SetClip(clip);
  float remove_after = caszmizeni + kRemoveAfterFade;
  // The voice plays from this object, so removing it earlier would cut the briefing off.
  if (clip) {
    remove_after =
        std::max(remove_after, _PlayVoiceoverDelay + clip->DurationSeconds() + kRemoveAfterVoice);
  }
  // The time a removal asked for on the first frame would have come due.
  remove_at_ = shown_at_ + remove_after;
}

void StartLevelText::EveryFrame() {
  const float dt = fl::Time::Delta();
  if (!_Played) {
    _VoiceoverTimer += dt;
    if (_VoiceoverTimer >= _PlayVoiceoverDelay) {
      if (voice_.Started()) TakeVoice();
      if (voiceSource) voiceSource->Play();
      _Played = true;
    }
  }
  if (voice_.Started() && world().clock().time >= shown_at_ + (caszmizeni + kRemoveAfterFade)) {
    TakeVoice();
  }
  if (remove_at_ && world().clock().time >= *remove_at_) {
    remove_at_.reset();
    world().Destroy(&object());
  }
  mytimer += dt;
  if (!fadingGroup) return;
  if (mytimer < caszmizeni) {
    if (fadingGroup->alpha < 1.0f) fadingGroup->alpha += rychlostmizeni * dt;
  } else if (fadingGroup->alpha > 0.0f) {
    fadingGroup->alpha -= rychlostmizeni * dt;
  }
}

void StartLevelText::Register(fl::TypeTable& table) {
  table.Type<StartLevelText>("StartLevelText")
      .Field("_MissionText", &StartLevelText::_MissionText)
      .Field("_LevelTalkText", &StartLevelText::_LevelTalkText)
      .Field("caszmizeni", &StartLevelText::caszmizeni)
      .Field("_UsLocalizationTexts", &StartLevelText::_UsLocalizationTexts)
      .Field("_GerLocalizationTexts", &StartLevelText::_GerLocalizationTexts)
      .Field("_LocalizedWordMission", &StartLevelText::_LocalizedWordMission)
      .Field("fadingGroup", &StartLevelText::fadingGroup)
      .Field("voiceSource", &StartLevelText::voiceSource)
      .Field("_PlayVoiceoverDelay", &StartLevelText::_PlayVoiceoverDelay);
}
