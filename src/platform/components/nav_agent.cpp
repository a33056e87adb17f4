/*
 * Keeps a scene object and its agent on the navigation mesh in step. The component joins
 * NavService when active, and the service calls Place once a mesh is built and FollowAgent after
 * each crowd update. The last written position and rotation are remembered, so a difference on the
 * next frame shows that other code moved the object. Speeds, sizes and the destination live here
 * as well, so they outlast a rebuilt mesh.
 */
#include "platform/components/nav_agent.h"

#include <glm/geometric.hpp>

#include "platform/components/nav_service.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/nav/nav_world.h"

namespace fl {

namespace {
// Code moving the object further than this since the last frame counts as a jump.
constexpr float kMovedByCode = 1e-3f;
// Smaller differences are taken as rounding and overwritten by the agent's own values.
constexpr float kTurnedByCode = 0.5f;  // degrees
}  // namespace

void NavAgent::Register(TypeTable& table) {
  table.Type<NavAgent>("NavAgent")
      .Field("speed", &NavAgent::speed_)
      .Field("angularSpeed", &NavAgent::angular_speed_)
      .Field("acceleration", &NavAgent::acceleration_)
      .Field("stoppingDistance", &NavAgent::stopping_distance_)
      .Field("radius", &NavAgent::radius_)
      .Field("height", &NavAgent::height_);
}

void NavAgent::BecameActive() {
  world().Service<NavService>().Join(*this);
}

void NavAgent::Disabled() {
  if (NavService* service = world().FindService<NavService>()) service->Leave(*this);
  // The agent is removed while nav_ and id_ still name it; Forget then clears both.
  if (nav_ && id_ != NavAgentId::kNone) nav_->RemoveAgent(id_);
  Forget();
}

void NavAgent::Place(NavWorld& nav) {
  // Drops the old id without removing an agent, as Build has already replaced the mesh it belonged
  // to.
  Forget();
  const auto added = nav.AddAgent(object().position(), Params());
  if (!added.ok()) {
    log::Warning("navigation: agent on \"{}\" not placed: {}", object().Path(),
                 ToString(added.status));
    return;
  }
  nav_ = &nav;
  id_ = added.value;
  // Starts the agent with the object's heading, so placing it does not turn the object.
  nav.SetFacing(id_, object().euler_angles().y);
  if (has_destination_) nav.SetDestination(id_, destination_);
  // Read back from the mesh because placing may shift the point; the object is moved there too, so
  // FollowAgent does not mistake the shift for a jump.
  written_position_ = nav.Position(id_);
  object().set_position(written_position_);
}

void NavAgent::Forget() {
  nav_ = nullptr;
  id_ = NavAgentId::kNone;
}

void NavAgent::FollowAgent() {
  if (!OnMesh()) return;
  // An object moved 0.5 m by code exceeds the 0.001 limit, so the agent warps there before its
  // position is read back. Without this the object would be pulled back to the agent.
  if (glm::distance(object().position(), written_position_) > kMovedByCode) {
    nav_->Warp(id_, object().position());
  }
  // Game code may turn a unit toward its target; the agent keeps facing that way.
  if (AngleBetween(object().rotation(), written_rotation_) > kTurnedByCode) {
    nav_->SetFacing(id_, ToEuler(object().rotation()).y);
  }
  written_position_ = nav_->Position(id_);
  object().set_position(written_position_);
  // Built from yaw alone, so any pitch or roll on the object is cleared each frame.
  written_rotation_ = FromEuler({0.0f, nav_->FacingDegrees(id_), 0.0f});
  object().set_rotation(written_rotation_);
}

void NavAgent::SetDestination(Vec3 point) {
  // Stored even off the mesh, so Place can hand it to the agent later.
  has_destination_ = true;
  destination_ = point;
  if (OnMesh()) nav_->SetDestination(id_, point);
}

Vec3 NavAgent::destination() const {
  return OnMesh() && has_destination_ ? nav_->Destination(id_) : destination_;
}

void NavAgent::ResetPath() {
  has_destination_ = false;
  // Sending the agent to its own position ends the walk. With has_destination_ cleared,
  // RemainingDistance gives 0 and Reached false.
  if (OnMesh()) nav_->SetDestination(id_, nav_->Position(id_));
}

void NavAgent::SetSpeed(float speed) {
  speed_ = speed;
  PushParams();
}
void NavAgent::SetAngularSpeed(float degrees_per_second) {
  angular_speed_ = degrees_per_second;
  PushParams();
}
void NavAgent::SetAcceleration(float acceleration) {
  acceleration_ = acceleration;
  PushParams();
}
void NavAgent::SetStoppingDistance(float distance) {
  stopping_distance_ = distance;
  PushParams();
}

NavAgentParams NavAgent::Params() const {
  NavAgentParams params;
  params.speed = speed_;
  params.angularSpeedDegrees = angular_speed_;
  params.acceleration = acceleration_;
  params.stoppingDistance = stopping_distance_;
  params.radius = radius_;
  params.height = height_;
  return params;
}

void NavAgent::PushParams() {
  if (OnMesh()) nav_->SetParams(id_, Params());
}

Vec3 NavAgent::velocity() const {
  return OnMesh() ? nav_->Velocity(id_) : Vec3(0.0f);
}
void NavAgent::SetVelocity(Vec3 velocity) {
  if (OnMesh()) nav_->SetVelocity(id_, velocity);
}
float NavAgent::RemainingDistance() const {
  return OnMesh() && has_destination_ ? nav_->RemainingDistance(id_) : 0.0f;
}
bool NavAgent::HasPath() const {
  return OnMesh() && nav_->HasPath(id_);
}
bool NavAgent::PathPending() const {
  return OnMesh() && nav_->PathPending(id_);
}
bool NavAgent::Reached() const {
  return OnMesh() && has_destination_ && nav_->Reached(id_);
}
bool NavAgent::OnMesh() const {
  // The id is checked too, since a mesh pointer alone does not prove the agent is still on it.
  return nav_ && nav_->HasAgent(id_);
}

}  // namespace fl
