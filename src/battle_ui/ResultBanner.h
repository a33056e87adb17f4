#pragma once
// The victory or defeat banner across the middle of the screen: an opaque band in the colour of
// the side the player leads (olive for the US army, field grey for the Wehrmacht) with the
// result in large letters (its own label) and the mission's name under it (the label of its
// child "Mission", the word for mission taken from the text holder of its child "MissionWord"),
// filled in when the banner shows.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

class ResultBanner : public fl::Behaviour {
 public:
  fl::Vec4 usColor{0.3f, 0.35f, 0.17f, 1.0f};
  fl::Vec4 germanColor{0.33f, 0.36f, 0.37f, 1.0f};

  void BecameActive() override;

  static void Register(fl::TypeTable& table);
};
