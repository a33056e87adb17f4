#pragma once
// Gives a placed survival unit or building the health of its kind's level, just after the
// unit's own set-up has run.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class SurvivalHealthUpgrader : public fl::Behaviour {
 public:
  int _UnitIndex = 0;
  std::vector<int> _AllUnitBaseHealth{100, 200, 60, 300, 250, 300, 650, 700};
  std::vector<int> _AllLevelHealthBonuses{5, 5, 5, 5, 10, 10, 10, 10};

  void FirstFrame() override;
  void LateStart();

  // Base health plus the bonus of every level above 1; at least 1, never wrapping.
  int LevelHealth() const;

  static void Register(fl::TypeTable& table);
};
