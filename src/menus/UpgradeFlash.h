#pragma once
// A burst behind the survival barracks' upgrade icon: each time it is switched on it starts
// at full strength and grows while it fades, so a bought level is seen as well as heard.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class UpgradeFlash : public fl::Behaviour {
 public:
  float _Seconds = 0.6f;  // [Units: seconds] until it has faded out
  float _Growth = 0.8f;   // how much larger it ends than it starts

  void BecameActive() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void Show();

  float _Elapsed = 0.0f;
};
