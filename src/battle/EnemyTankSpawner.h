#pragma once
// A placeholder that creates the enemy tank of the side opposing the player and removes itself.

#include "platform/core/behaviour.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class EnemyTankSpawner : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void Created() override;

  fl::TemplateRef enemytankUS;
  fl::TemplateRef enemytankGER;
};
