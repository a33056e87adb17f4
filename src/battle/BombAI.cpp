/*
 * Moves the bomb down its own vertical axis in each unpaused frame, then puts the explosion
 * template in its place near the ground.
 */
#include "battle/BombAI.h"

#include "battle/gamecontrols.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"

void BombAI::Register(fl::TypeTable& table) {
  table.Type<BombAI>("BombAI")
      .Field("fallingspeed", &BombAI::fallingspeed)
      .Field("exploze", &BombAI::exploze);
}

void BombAI::EveryFrame() {
  if (gamecontrols::paused) return;
  // The division by 36 scales the speed: a fallingspeed of 3.6 moves the bomb 0.1 units a second.
  object().Translate({0.0f, -(fallingspeed / 36.0f) * fl::Time::Delta(), 0.0f}, fl::Space::kSelf);
  // Per frame, not per second: the fall accelerates with the frame rate.
  fallingspeed += 0.4f;
  if (object().position().y < 0.1f) {
    fl::Spawn(exploze, object().position(), object().rotation());
    world().Destroy(&object());
  }
}
