#pragma once
// Soldiers of both sides. Parts: "Hips" (root, at hip height), "Torso", "Head", "ArmL",
// "ArmR" (upper arms), "ForearmL", "ForearmR", "LegL", "LegR", and "Weapon" (child of
// ForearmR, in the hand). Arms pivot at the shoulder and hang along -y, forearms pivot at the
// elbow 0.3 below it and bend toward +z with a turn about -x, legs pivot at the hip joint; the weapon's grip is its origin and its muzzle points
// along its +z. The soldier faces +z with the feet at y = 0 and stands about 1.8 tall.

#include "platform/art/mesh.h"
#include "platform/art/side.h"

namespace fl {

enum class InfantryKind {
  kRifleman,
  kSubmachineGunner,
  kSniper,
  kMachineGunner,
  kOfficer,
  kMedic,
  kSergeant,  // survival: rifleman's kit with stripes and a submachine gun
};

Model BuildInfantry(Side side, InfantryKind kind);

}  // namespace fl
