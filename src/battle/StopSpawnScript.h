#pragma once
// A trigger across the field: once an allied unit reaches it, no more reinforcements come.

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class StopSpawnScript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  // Outlives the scene; each stop line allows the stream again when it is created.
  static inline bool canspawn = true;

  void Created() override;
  void TriggerEnter(fl::Collider& other) override;
};
