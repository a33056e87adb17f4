/*
 * Drives one static switch shared by all stop lines: creation turns it on, an "ally" entering
 * turns it off.
 */
#include "battle/StopSpawnScript.h"

#include "platform/scene_physics/collider.h"

void StopSpawnScript::Register(fl::TypeTable& table) {
  table.Type<StopSpawnScript>("StopSpawnScript");
}

void StopSpawnScript::Created() {
  canspawn = true;
}

void StopSpawnScript::TriggerEnter(fl::Collider& other) {
  if (other.object().HasTag("ally")) canspawn = false;
}
