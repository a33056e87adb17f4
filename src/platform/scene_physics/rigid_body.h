#pragma once
// Marks an object as a body that moves under its own control. Nothing simulates it; game
// rules find it and destroy it together with the collider.

#include "platform/core/behaviour.h"

namespace fl {

class RigidBody : public Behaviour {};

}  // namespace fl
