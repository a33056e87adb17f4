#pragma once
// Tapping a flag the player holds issues a march order to the units halted near it and
// shows an expanding ring.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class FlagOnTap : public fl::Behaviour {
 public:
  fl::TemplateRef marshGO;                // the march order volume, tagged "marsh"
  fl::Ref<fl::SceneObject> colliderGO;    // carries the flag's flagcollision
  fl::TemplateRef effectGO;               // "flagClickedEffect", taken at creation
  fl::Vec3 effectPos{0.0f, 1.09f, 0.0f};  // the ring lies this far below the flag
  fl::Vec3 effectRot{90.0f, 0.0f, 0.0f};

  void Created() override;
  void EveryFrame() override;

  static void Register(fl::TypeTable& table);
};
