/*
 * Picks the tank by initscript::fraction, spawns it at the placeholder's own position and
 * rotation, then destroys the placeholder. The choice is made at creation, so fraction must be set
 * by then.
 */
#include "battle/EnemyTankSpawner.h"

#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "state/initscript.h"

void EnemyTankSpawner::Register(fl::TypeTable& table) {
  table.Type<EnemyTankSpawner>("EnemyTankSpawner")
      .Field("enemytankUS", &EnemyTankSpawner::enemytankUS)
      .Field("enemytankGER", &EnemyTankSpawner::enemytankGER);
}

void EnemyTankSpawner::Created() {
  // A fraction other than 0 or 1 spawns nothing.
  if (initscript::fraction == 0) fl::Spawn(enemytankGER, object().position(), object().rotation());
  if (initscript::fraction == 1) fl::Spawn(enemytankUS, object().position(), object().rotation());
  world().Destroy(&object());
}
