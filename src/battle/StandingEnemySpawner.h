#pragma once
// A placeholder that creates one stationary enemy soldier of the side opposing the player,
// optionally a tower guard, and removes itself.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class StandingEnemySpawner : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void FirstFrame() override;

  fl::TemplateRef USunit1;  // used when the player is Wehrmacht
  fl::TemplateRef USunit2;
  fl::TemplateRef GERunit1;  // used when the player is US
  fl::TemplateRef GERunit2;
  bool JeStrazNaVezi = false;
  int spawnunit = 1;  // 1 or 2: which of the two templates
  fl::Ref<fl::SceneObject> unitGO;
};
