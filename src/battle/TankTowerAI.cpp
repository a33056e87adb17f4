/*
 * Aims a tank's tower in two parts: a repeating search picks the closest object with enemyTag, and
 * every frame the tower turns part of the way toward it. They meet in `target` and `otacej`, and
 * turning needs both. With nobody in range the tower therefore holds its last rotation.
 */
#include "battle/TankTowerAI.h"

#include <limits>

#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

void TankTowerAI::Register(fl::TypeTable& table) {
  table.Type<TankTowerAI>("TankTowerAI")
      .Field("dohlednost", &TankTowerAI::dohlednost)
      .Field("enemyTag", &TankTowerAI::enemyTag)
      .Field("dead", &TankTowerAI::dead)
      .Field("target", &TankTowerAI::target)
      .Field("enemyspawntarget", &TankTowerAI::enemyspawntarget)
      .Field("_SearchRepeatRate", &TankTowerAI::_SearchRepeatRate)
      .Operation("FindClosestEnemy", &TankTowerAI::FindClosestEnemy);
}

void TankTowerAI::FirstFrame() {
  // The search is called by name, so this string must match the operation in Register. A rate of
  // zero or less starts no search here.
  if (_SearchRepeatRate > 0.0f) InvokeRepeating("FindClosestEnemy", 0.0f, _SearchRepeatRate);
}

void TankTowerAI::EveryFrame() {
  // A target removed from the scene leaves nothing to turn toward until the next search.
  if (!otacej || !target) return;
  const fl::Quat look = fl::LookRotation(target->position() - object().position(), fl::kUp);
  // Covers a share of the remaining turn each frame, so it slows toward the end: a 0.02 s frame
  // gives 0.06.
  object().set_rotation(fl::LerpRotation(object().rotation(), look, 3.0f * fl::Time::Delta()));
}

void TankTowerAI::FindClosestEnemy() {
  if (dead) return;
  const fl::Vec3 here = object().position();
  fl::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (fl::SceneObject* candidate : world().FindAllWithTag(enemyTag)) {
    const float d = glm::distance(here, candidate->position());
    // The strict comparison keeps the first of equally distant candidates.
    if (d < best) {
      best = d;
      nearest = candidate;
    }
  }
  if (nearest && best <= dohlednost) {
    target = nearest;
    otacej = true;
  } else {
    otacej = false;
    target = enemyspawntarget;
  }
}
