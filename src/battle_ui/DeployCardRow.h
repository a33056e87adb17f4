#pragma once
// The row of deployment cards along the bottom edge: keeps the shown cards centred whatever
// the number of filled slots, dims the cards the in-battle money cannot pay for (price in red),
// and shows each card's key once a keyboard was used. Its children are the deployment buttons
// "Deploy1" … "Deploy5", each with the frame "Card1" … "Card5" drawn behind it.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/type_table.h"

namespace fl {
class SceneObject;
}  // namespace fl

class DeployCardRow : public fl::Behaviour {
 public:
  float spacing = 172.0f;                  // [Units: reference pixels] between card centres
  fl::Vec3 faceColor{0.7f, 0.78f, 0.86f};  // behind the portrait of a card it can buy
  fl::Vec4 priceColor{1.0f, 0.88f, 0.45f, 1.0f};
  fl::Vec4 unaffordablePriceColor{1.0f, 0.34f, 0.28f, 1.0f};
  float unaffordableBrightness = 0.42f;  // [Limit: 0 … 1] multiplies a card it cannot buy

  void EveryFrame() override;

  static void Register(fl::TypeTable& table);

 private:
  void ShowCard(fl::SceneObject& button, fl::SceneObject* frame, float x);
};
