/*
 * Adds up unpaused frame time and, when it reaches the cooldown, spawns the coin effect, pays the
 * player and starts again from zero.
 */
#include "survival/SurvivalHouseFunctionality.h"

#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/data/instantiate.h"

namespace {
constexpr int kIncome = 10;
}

void SurvivalHouseFunctionality::EveryFrame() {
  // Returning before the addition freezes the timer, so a pause neither earns money nor loses
  // progress.
  if (gamecontrols::paused) return;
  _Timer += fl::Time::Delta();
  if (_Timer < _Cooldown) return;
  fl::Spawn(_CoinEffect, object().position() + fl::Vec3{0.0f, 1.0f, 0.0f},
            fl::Quat{1.0f, 0.0f, 0.0f, 0.0f});
  vykreslipenize::penize = fl::SaturatingAdd(vykreslipenize::penize, kIncome);
  vykreslipenize::_UpdateMoney = true;
  // Time beyond the cooldown is dropped, so a long frame pays once.
  _Timer = 0.0f;
}

void SurvivalHouseFunctionality::Register(fl::TypeTable& table) {
  table.Type<SurvivalHouseFunctionality>("SurvivalHouseFunctionality")
      .Field("_Cooldown", &SurvivalHouseFunctionality::_Cooldown)
      .Field("_CoinEffect", &SurvivalHouseFunctionality::_CoinEffect);
}
