#pragma once
// The briefing that opens a campaign mission: a heading with the word for mission and the
// mission's number, the side's briefing text in the current language and its spoken version.
// The panel fades in, holds, fades out and removes itself.

#include <optional>
#include <vector>

#include "platform/components/speech.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class AudioSource;
class CanvasGroup;
class UiLabel;
}  // namespace fl
class LocalizationText;

class StartLevelText : public fl::Behaviour {
 public:
  fl::Ref<fl::UiLabel> _MissionText;
  fl::Ref<fl::UiLabel> _LevelTalkText;  // replaced on the first frame by the own object's label
  float caszmizeni = 10.0f;             // seconds from the first frame until the fade-out
  // Mission N's briefing at index N − 1, one list per side.
  std::vector<fl::Ref<LocalizationText>> _UsLocalizationTexts;
  std::vector<fl::Ref<LocalizationText>> _GerLocalizationTexts;
  fl::Ref<LocalizationText> _LocalizedWordMission;
  fl::Ref<fl::CanvasGroup> fadingGroup;
  fl::Ref<fl::AudioSource> voiceSource;  // speaks the briefing text
  float _PlayVoiceoverDelay = 1.0f;

  void FirstFrame() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  float rychlostmizeni = 2.0f;  // opacity per second
  float mytimer = 0.0f;
  float _VoiceoverTimer = 0.0f;
  bool _Played = false;

  // Sets the voice's clip and when the panel goes: the voice's end, or the fade's if later.
  void TakeVoice();
  fl::PendingSpeech voice_;
  float shown_at_ = 0.0f;           // world time of the first frame
  std::optional<float> remove_at_;  // world time the panel is removed
};
