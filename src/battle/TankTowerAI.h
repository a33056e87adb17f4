#pragma once
// A turret that turns toward the closest unit of `enemyTag` in range, else back toward its
// rest direction. It never fires.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class TankTowerAI : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void FirstFrame() override;
  void EveryFrame() override;
  void FindClosestEnemy();

  float dohlednost = 9.0f;
  std::string enemyTag = "ally";
  bool dead = false;
  fl::Ref<fl::SceneObject> target;
  fl::Ref<fl::SceneObject> enemyspawntarget;
  // Period of the repeating search, started on the first frame; 0 leaves the turret still.
  float _SearchRepeatRate = 0.0f;

 private:
  bool otacej = false;
};
