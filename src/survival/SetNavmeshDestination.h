#pragma once
// Sends an enemy's navigation agent to a target once (in survival the allied spawn) and
// holds it still while the game is paused or once the enemy unit has died.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class NavAgent;
}
class enemyAI;

class SetNavmeshDestination : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> _Target;
  bool _SetTargetAllySpawn = false;
  fl::Ref<enemyAI> _EnemyAI;

  void Created() override;
  void FirstFrame() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  float _Speed = 0.0f;
  fl::Ref<fl::NavAgent> _Nm;
};
