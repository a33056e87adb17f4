#pragma once
// A soft round shadow on the ground under the object.

#include "platform/core/behaviour.h"

namespace fl {

class TypeTable;

class BlobShadowCaster final : public Behaviour {
 public:
  static void Register(TypeTable& table);

  float radius = 0.5f;  // [Units: wu]
  float opacity = 0.45f;
  float groundHeight = 0.0f;  // [Units: wu] world height the shadow lies at
};

}  // namespace fl
