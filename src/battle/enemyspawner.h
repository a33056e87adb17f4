#pragma once
// The enemy's reinforcement stream: at random intervals one of six infantry templates of the
// side that opposes the player appears at the spawn point.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class enemyspawner : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void EveryFrame() override;

  // Wehrmacht kinds, sent when the player is US.
  fl::TemplateRef enemysoldier1;
  fl::TemplateRef enemysoldier2;
  fl::TemplateRef enemysoldier3;
  fl::TemplateRef enemysoldier4;
  fl::TemplateRef enemysoldier5;
  fl::TemplateRef enemysoldier6;
  // US kinds, sent when the player is Wehrmacht.
  fl::TemplateRef enemyUSsoldier1;
  fl::TemplateRef enemyUSsoldier2;
  fl::TemplateRef enemyUSsoldier3;
  fl::TemplateRef enemyUSsoldier4;
  fl::TemplateRef enemyUSsoldier5;
  fl::TemplateRef enemyUSsoldier6;
  fl::Ref<fl::SceneObject> Enemyspawner;
  // Larger than any interval, so the first enemy comes on the first unpaused frame.
  float pocitac = 70.0f;

 private:
  float _MaxCounter = 5.0f;
};
