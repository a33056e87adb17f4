/*
 * Chooses one of four templates from the player's side and spawnunit, spawns it in the first
 * frame, and passes the guard flag on to the new unit's enemyAI. The placeholder then destroys
 * itself whether or not a unit was created.
 */
#include "battle/StandingEnemySpawner.h"

#include "battle/enemyAI.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "state/initscript.h"

void StandingEnemySpawner::Register(fl::TypeTable& table) {
  table.Type<StandingEnemySpawner>("StandingEnemySpawner")
      .Field("USunit1", &StandingEnemySpawner::USunit1)
      .Field("USunit2", &StandingEnemySpawner::USunit2)
      .Field("GERunit1", &StandingEnemySpawner::GERunit1)
      .Field("GERunit2", &StandingEnemySpawner::GERunit2)
      .Field("JeStrazNaVezi", &StandingEnemySpawner::JeStrazNaVezi)
      .Field("spawnunit", &StandingEnemySpawner::spawnunit);
}

void StandingEnemySpawner::FirstFrame() {
  // Stays null when the side or spawnunit has no template: a spawnunit of 3, for example, creates
  // nothing.
  const fl::TemplateRef* chosen = nullptr;
  if (initscript::fraction == 0) {
    if (spawnunit == 1) chosen = &GERunit1;
    if (spawnunit == 2) chosen = &GERunit2;
  }
  if (initscript::fraction == 1) {
    if (spawnunit == 1) chosen = &USunit1;
    if (spawnunit == 2) chosen = &USunit2;
  }
  if (chosen) unitGO = fl::Spawn(*chosen, object().position(), object().rotation());
  // A spawned object without an enemyAI is left as it is, since there is nowhere to put the flag.
  if (JeStrazNaVezi && unitGO) {
    if (auto* unit = unitGO->Get<enemyAI>()) unit->StrazNaVezi = true;
  }
  world().Destroy(&object());
}
