#pragma once
// An aircraft body that flies toward its local -z dropping bombs and goes away after 16 s,
// or (with `propeller`) a propeller that only spins. In survival a tap shoots it down.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

class PropellerScript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void Created() override;
  void EveryFrame() override;
  void Tapped() override;

  bool propeller = true;
  float bombtime = 0.0f;  // drawn at creation
  fl::TemplateRef bomba;
  fl::Ref<fl::SceneObject> myParent;
  fl::TemplateRef shootdownexploze;

 private:
  float bombtimer = 0.0f;
  float destroytimer = 0.0f;
};
