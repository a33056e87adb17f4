#pragma once
// A simple player for unattended campaign runs. It reaches the battle only as a player
// does: it presses the deployment buttons (the controller's SpawnSoldier operations) and
// taps flags through the pointer, after scrolling the camera's focus to them.
//
// Deployment: the dearest affordable slot while the enemy has at least as many units on
// the field as the player, or as soon as the dearest slot of all can be paid. Marching: a
// held flag with a holding soldier near it is tapped.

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

  float deploy_timer_ = 0.0f;
  float march_timer_ = 0.0f;
};
