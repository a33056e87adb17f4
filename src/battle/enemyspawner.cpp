/*
 * Gathers unpaused time in pocitac and, once it exceeds _MaxCounter, draws a place and a template
 * slot, spawns one soldier and draws the next wait. While the game is paused or canspawn is false
 * the count stands still, so the wait goes on from where it stopped.
 */
#include "battle/enemyspawner.h"

#include <array>

#include "battle/StopSpawnScript.h"
#include "battle/gamecontrols.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "state/initscript.h"

namespace {

// k in 0 … 19 → template slot 0 … 5, giving odds of 40, 15, 15, 10, 10 and 10 %.
int SlotFor(int k) {
  // The tests run from the top down, so each needs only its lower bound: 12 to 19 are eight of
  // twenty values, 40 %, and 9 to 11 are three, 15 %.
  if (k >= 12) return 0;
  if (k >= 9) return 1;
  if (k >= 6) return 2;
  if (k >= 4) return 3;
  if (k >= 2) return 4;
  return 5;
}

}  // namespace

void enemyspawner::Register(fl::TypeTable& table) {
  table.Type<enemyspawner>("enemyspawner")
      .Field("enemysoldier1", &enemyspawner::enemysoldier1)
      .Field("enemysoldier2", &enemyspawner::enemysoldier2)
      .Field("enemysoldier3", &enemyspawner::enemysoldier3)
      .Field("enemysoldier4", &enemyspawner::enemysoldier4)
      .Field("enemysoldier5", &enemyspawner::enemysoldier5)
      .Field("enemysoldier6", &enemyspawner::enemysoldier6)
      .Field("enemyUSsoldier1", &enemyspawner::enemyUSsoldier1)
      .Field("enemyUSsoldier2", &enemyspawner::enemyUSsoldier2)
      .Field("enemyUSsoldier3", &enemyspawner::enemyUSsoldier3)
      .Field("enemyUSsoldier4", &enemyspawner::enemyUSsoldier4)
      .Field("enemyUSsoldier5", &enemyspawner::enemyUSsoldier5)
      .Field("enemyUSsoldier6", &enemyspawner::enemyUSsoldier6)
      .Field("Enemyspawner", &enemyspawner::Enemyspawner)
      .Field("pocitac", &enemyspawner::pocitac);
}

void enemyspawner::EveryFrame() {
  if (gamecontrols::paused || !StopSpawnScript::canspawn) return;
  pocitac += fl::Time::Delta();
  if (!(pocitac > _MaxCounter)) return;

  fl::Random& random = world().random();
  // Subtracted from x below, so soldiers appear from 2 to the negative side up to 3.5 to the
  // positive side of the spawn point, along the world's x axis.
  const float r = random.Range(-3.5f, 2.0f);
  const int slot = SlotFor(random.Range(0, 20));
  const std::array<const fl::TemplateRef*, 6> german = {&enemysoldier1, &enemysoldier2,
                                                        &enemysoldier3, &enemysoldier4,
                                                        &enemysoldier5, &enemysoldier6};
  const std::array<const fl::TemplateRef*, 6> american = {&enemyUSsoldier1, &enemyUSsoldier2,
                                                          &enemyUSsoldier3, &enemyUSsoldier4,
                                                          &enemyUSsoldier5, &enemyUSsoldier6};
  // Stays null for a fraction other than 0 or 1: nothing is spawned then, but a new wait still
  // begins.
  const fl::TemplateRef* chosen = nullptr;
  if (initscript::fraction == 0) chosen = german[static_cast<std::size_t>(slot)];
  if (initscript::fraction == 1) chosen = american[static_cast<std::size_t>(slot)];
  if (chosen && Enemyspawner) {
    const fl::Vec3 at = Enemyspawner->position() - fl::Vec3(r, 0.0f, 0.0f);
    fl::Spawn(*chosen, at, Enemyspawner->rotation());
  }

  // Starting from zero drops any overshoot, so a long frame brings one soldier, not several.
  pocitac = 0.0f;
  _MaxCounter = random.Range(0.8f, 7.0f);
}
