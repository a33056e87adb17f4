#pragma once
// The player's money on a barracks screen, kept current while the screen is open (purchases,
// upgrades and rewards all change it).

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class BarracksMoneyText : public fl::Behaviour {
 public:
  void BecameActive() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void Show();
};
