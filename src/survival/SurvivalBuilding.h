#pragma once
// A placed building (house, wires, tower, tank): its own health with a bar shown while
// damaged, repaired a little per tap, hurt by the player's explosions and by enemies, and
// destroyed with an effect when its health runs out, taking its listed units off the
// registry.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

namespace fl {
class HealthBarDisplay;
}
class allyAI;

class SurvivalBuilding : public fl::Behaviour {
 public:
  int _MaxHealth = 100;
  int _Health = 100;
  int _HealthClickBonus = 3;
  fl::Ref<fl::HealthBarDisplay> _HealthBar;
  fl::Ref<fl::SceneObject> _HealthBarCanvas;
  std::vector<fl::Ref<allyAI>> _AlliesToUnregister;

  void FirstFrame() override;
  void TriggerEnter(fl::Collider& other) override;
  void Tapped() override;

  void TakeDamage(int pDamage);
  void UpdateHealthBar();
  void SetHealth(int pHealth);

  static void Register(fl::TypeTable& table);

 private:
  bool _Fallen = false;
};
