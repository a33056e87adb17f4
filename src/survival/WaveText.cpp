/*
 * Carries the step from one wave to the next. SurvivalController calls TriggerNextWaveAnimation,
 * and TriggerNextWave then raises the wave, shows the finished object, plays its sound and may ask
 * for an ad, skipping a piece that is not set.
 */
#include "survival/WaveText.h"

#include "battle/GameController.h"
#include "platform/components/animator_component.h"
#include "platform/components/audio_source.h"
#include "platform/core/scene_object.h"
#include "survival/SurvivalController.h"

void WaveText::FirstFrame() {
  _Animator = object().Get<fl::AnimatorComponent>();
}

void WaveText::TriggerNextWaveAnimation() {
  if (_Animator) {
    _Animator->SetTrigger("NextWave");
  } else {
    // A banner without its animation still changes the wave, at once.
    TriggerNextWave();
  }
}

void WaveText::TriggerNextWave() {
  GameController* gc = GameController::_I.get();
  // Comes first so that the ad check below sees the new wave number.
  if (gc && gc->_SurvivalController) gc->_SurvivalController->IncreaseWave();
  if (_WaveFinishedObject) _WaveFinishedObject->SetActive(true);
  if (_WaveFinishedSound) _WaveFinishedSound->Play();
  if (gc && gc->_SurvivalController && ShowsInterstitial(gc->_SurvivalController->_ActualWave)) {
    gc->ShowInterstitialAdWithDelay();
  }
}

bool WaveText::ShowsInterstitial(int pWave) {
  // Wave 16 leaves a remainder of 1 and 18 leaves 0, so 18 is the first hit here.
  if (pWave > 15) return pWave % 3 == 0;
  // The lower bound leaves out wave 4.
  return pWave >= 5 && pWave % 4 == 0;
}

void WaveText::Register(fl::TypeTable& table) {
  table.Type<WaveText>("WaveText")
      .Field("_WaveFinishedObject", &WaveText::_WaveFinishedObject)
      .Field("_WaveFinishedSound", &WaveText::_WaveFinishedSound)
      .Operation("TriggerNextWaveAnimation", &WaveText::TriggerNextWaveAnimation)
      .Operation("TriggerNextWave", &WaveText::TriggerNextWave);
}
