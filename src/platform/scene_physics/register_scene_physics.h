#pragma once
// Registers the collider, rigid body and camera components with the type table.

namespace fl {

class TypeTable;

void RegisterScenePhysicsComponents(TypeTable& table);

}  // namespace fl
