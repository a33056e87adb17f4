#pragma once
// A house's income: 10 in-battle money every cooldown of unpaused play, with a coin effect.

#include "platform/core/behaviour.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class SurvivalHouseFunctionality : public fl::Behaviour {
 public:
  float _Timer = 0.0f;
  float _Cooldown = 10.0f;
  fl::TemplateRef _CoinEffect;

  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
