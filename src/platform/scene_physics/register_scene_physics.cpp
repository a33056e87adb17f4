/*
 * Describes the collider, rigid body and camera components to the type table, pairing each data
 * name with a member. The strings are separate from the C++ names, so renaming a member leaves the
 * data name alone, while changing a string changes what scene data must say.
 */
#include "platform/scene_physics/register_scene_physics.h"

#include "platform/core/type_table.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/capsule_collider.h"
#include "platform/scene_physics/rigid_body.h"
#include "platform/scene_physics/sphere_collider.h"

namespace fl {

void RegisterScenePhysicsComponents(TypeTable& table) {
  table.Type<BoxCollider>("BoxCollider")
      .Field<Vec3>("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field<bool>("isTrigger", &BoxCollider::is_trigger);
  // The center and trigger flag are inherited, so these are pointers to members of Collider rather
  // than SphereCollider. Their value type is spelled out, while radius, declared in the class
  // itself, leaves it to deduction.
  table.Type<SphereCollider>("SphereCollider")
      .Field<Vec3>("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius)
      .Field<bool>("isTrigger", &SphereCollider::is_trigger);
  table.Type<CapsuleCollider>("CapsuleCollider")
      .Field<Vec3>("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field<bool>("isTrigger", &CapsuleCollider::is_trigger);
  // Has no fields; the entry only makes the type known by name.
  table.Type<RigidBody>("RigidBody");
  table.Type<Camera>("Camera")
      .Field("fieldOfView", &Camera::field_of_view)
      .Field("nearClip", &Camera::near_clip)
      .Field("farClip", &Camera::far_clip)
      .Field("background", &Camera::background)
      .Field("clearColor", &Camera::clear_color)
      .Field("skyTop", &Camera::sky_top)
      .Field("skyBottom", &Camera::sky_bottom)
      .Field("fogColor", &Camera::fog_color)
      .Field("fogStart", &Camera::fog_start)
      .Field("fogEnd", &Camera::fog_end)
      .Field("viewport", &Camera::viewport)
      .Field("layerMask", &Camera::layer_mask)
      .Field("depth", &Camera::depth);
}

}  // namespace fl
