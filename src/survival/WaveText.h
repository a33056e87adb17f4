#pragma once
// The next-wave banner. The wave controller fires its animation when the field is clear;
// the animation's event performs the wave change and the interstitial schedule.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class AnimatorComponent;
class AudioSource;
}  // namespace fl

class WaveText : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> _WaveFinishedObject;
  fl::Ref<fl::AudioSource> _WaveFinishedSound;

  void FirstFrame() override;

  void TriggerNextWaveAnimation();
  void TriggerNextWave();

  // Waves whose start shows an interstitial: 8 and 12, then every third from 18 on.
  static bool ShowsInterstitial(int pWave);

  static void Register(fl::TypeTable& table);

 private:
  fl::Ref<fl::AnimatorComponent> _Animator;
};
