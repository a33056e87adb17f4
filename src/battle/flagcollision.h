#pragma once
// A capture point: changes owner when a unit of either side walks into it, shows the owner
// on the flag model and the ground ring, and pays the player 10 every 5 s held (campaign).

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class flagcollision : public fl::Behaviour {
 public:
  fl::Ref<fl::SceneObject> zonetorotate;         // the ground ring, with a sprite renderer
  fl::Ref<fl::SceneObject> myflagGO;             // the flag model, with a model renderer
  fl::AssetRef sprite0, sprite1, sprite2;        // ring pictures: neutral, enemy, player
  fl::AssetRef thisflag0, thisflag1, thisflag2;  // flag models: neutral, Wehrmacht, US
  int flagstate = 0;                             // 0 = neutral, 1 = enemy, 2 = player
  fl::TemplateRef flagtakeSOUND;
  fl::TemplateRef flagtakeenemySOUND;
  bool _IsSurvivalFlag = false;

  void FirstFrame() override;
  void EveryFrame() override;
  void TriggerEnter(fl::Collider& other) override;

  static void Register(fl::TypeTable& table);

 private:
  void Show(int state);

  float _BonusTimer = 0.0f;
};
