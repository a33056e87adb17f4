#pragma once
// Walks its object over the scene's walkable mesh: each frame the navigation service moves the
// object's world position and turns it (about y) to the agent's facing. Settings made before
// the mesh exists are kept and applied once the agent is placed on it. Disabling or destroying
// the component takes the agent off the mesh and leaves the object where it stands; moving the
// object from code puts the agent at the new spot.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/nav/nav_types.h"

namespace fl {

class NavWorld;
class TypeTable;

class NavAgent : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void BecameActive() override;
  void Disabled() override;

  // Walks toward the nearest walkable point to `point`.
  void SetDestination(Vec3 point);
  // The snapped goal once on the mesh, else the point asked for.
  Vec3 destination() const;
  void ResetPath();

  float speed() const { return speed_; }
  void SetSpeed(float speed);  // 0.0001 practically halts
  float angular_speed() const { return angular_speed_; }
  void SetAngularSpeed(float degrees_per_second);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  float stopping_distance() const { return stopping_distance_; }
  void SetStoppingDistance(float distance);

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  // Along the path, in metres; 0 without a destination or off the mesh.
  float RemainingDistance() const;
  bool HasPath() const;
  bool PathPending() const;
  bool Reached() const;
  bool OnMesh() const;

  // For the navigation service.
  void Place(NavWorld& nav);
  void Forget();
  void FollowAgent();

 private:
  NavAgentParams Params() const;
  void PushParams();

  float speed_ = 3.5f;            // m/s
  float angular_speed_ = 120.0f;  // degrees per second
  float acceleration_ = 8.0f;     // m/s²
  float stopping_distance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  NavWorld* nav_ = nullptr;
  NavAgentId id_ = NavAgentId::kNone;
  bool has_destination_ = false;
  Vec3 destination_{0.0f};
  Vec3 written_position_{0.0f};
  Quat written_rotation_ = IdentityRotation();
};

}  // namespace fl
