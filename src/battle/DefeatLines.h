#pragma once
// The lines at the two ends of the field: the first allied unit across the victory line or
// enemy unit across the defeat line ends the battle; 3.3 s later the screen fades out.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/type_table.h"

class DefeatLines : public fl::Behaviour {
 public:
  bool defeatline = false;
  bool victoryline = false;
  fl::Ref<fl::SceneObject> UIobject;            // "BASICgameplayUI", found at start
  fl::Ref<fl::SceneObject> gamecontrolsobject;  // "GamemanagerMISSION", found at start

  void FirstFrame() override;
  void EveryFrame() override;
  void TriggerEnter(fl::Collider& other) override;

  static void Register(fl::TypeTable& table);

 private:
  float victimer = 0.0f;
  bool zatmavenispusteno = false;  // the closing fade has been started
};
