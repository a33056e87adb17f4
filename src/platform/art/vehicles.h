#pragma once
// Tanks, aircraft and what they fire or drop.
//  tank:     "Hull" (root, tracks on the ground at y = 0, front toward +z) > "Turret" >
//            "Barrel" (pivot at the mantlet, bore along +z).
//  aircraft: "Body" (root, nose toward -z) > "Propeller" (spins about its own y axis, which
//            points out of the nose).
//  bomb:     "Body", nose toward -y (it falls along its own -y).
//  shell:    "Body", tip toward +z.
//  wreck:    a burnt-out tank with the same parts as the tank.

#include "platform/art/mesh.h"
#include "platform/art/side.h"

namespace fl {

Model BuildTank(Side side);
Model BuildAircraft(Side side);
Model BuildBomb();
Model BuildTankShell();
Model BuildTankWreck(Side side);

}  // namespace fl
