#pragma once
// A simple player for unattended campaign runs. It reaches the battle only as a player
// does: it presses the deployment buttons (the controller's SpawnSoldier operations) and
// taps flags through the pointer, after scrolling the camera's focus to them.
//
// Deployment: a squad of line soldiers, mostly the two cheapest kinds with one dearer
// soldier among every eight; it waits for the planned kind unless the walking enemies
// outnumber the player's units, and then presses the cheapest affordable button. Marching: a
// held flag with a holding soldier near it is tapped.

#include <cstddef>

namespace fl {
class World;
}

class BattleAutoplayer {
 public:
  // Call after every frame.
  void Play(fl::World& world);

 private:
  void Deploy(fl::World& world);
  void MarchOn(fl::World& world);
  std::size_t NextPick(std::size_t kinds) const;

  float deploy_timer_ = 0.0f;
  float march_timer_ = 0.0f;
  std::size_t deployed_ = 0;
};
