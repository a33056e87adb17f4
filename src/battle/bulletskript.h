#pragma once
// A shot that jumps onto the closest enemy in range on its first frame and is gone 1 s later.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class bulletskript : public fl::Behaviour {
 public:
  static void Register(fl::TypeTable& table);

  void FirstFrame() override;

  std::string enemyTag = "enemy";
  float dohlednost = 12.0f;
};
