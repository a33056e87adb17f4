/*
 * Moves agents over a navigation mesh with Detour's crowd simulation and keeps beside each
 * simulated body its goal, facing, arrival and halted state. An id leads through Find to a record,
 * and the record's slot leads through Body to the crowd's agent. Init has to succeed before agents
 * are added, because Clear drops the crowd. New goals, changed speeds and re-placed bodies go
 * through Follow, which asks the crowd for a path or for stillness. Update then steps the crowd
 * and lets Advance restore lost ground, notice arrival and turn the facing.
 */
#include "platform/nav/nav_crowd.h"

#include "platform/nav/tile_cache_hooks.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace fl {

namespace {

// Closer than this to the goal (or the stopping distance, if larger) counts as arrived.
constexpr float kArrivalTolerance = 0.1f;
// Slower than this the facing holds still, so a halted agent keeps the way it was turned.
constexpr float kTurningSpeed = 0.01f;
// At or below this top speed an agent stands: it keeps its path, but smoothing the path and
// sampling avoidance velocities would only steer a body that does not move.
constexpr float kHaltedSpeed = 0.001f;
constexpr unsigned char kWalkingUpdates = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                          DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                          DT_CROWD_SEPARATION;
constexpr unsigned char kHaltedUpdates = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION;

glm::vec3 ToVec(const float* v) {
  return {v[0], v[1], v[2]};
}

bool ValidParams(const NavAgentParams& p, float maxRadius) {
  // One finite check covers all six fields, since a NaN or an infinity in any of them carries into
  // the sum.
  const float sum =
      p.speed + p.angularSpeedDegrees + p.acceleration + p.stoppingDistance + p.radius + p.height;
  return std::isfinite(sum) && p.speed >= 0.0f && p.angularSpeedDegrees >= 0.0f &&
         p.acceleration >= 0.0f && p.stoppingDistance >= 0.0f && p.radius > 0.0f &&
         p.radius <= maxRadius && p.height > 0.0f;
}

float WrapDegrees(float degrees) {
  // fmod keeps the sign of its input, so 450 gives 90 at once, while -90 stays -90 and needs the
  // added turn to become 270.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

bool Halted(const NavAgentParams& params) {
  return params.speed <= kHaltedSpeed;
}

// True from the request for a path until the crowd has either planned it or given up.
bool Waiting(unsigned char targetState) {
  return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

constexpr std::uint32_t kIndexBits = 16;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
// The highest use count that fits the upper 16 bits of an id; one more would be shifted out and
// read as 0.
constexpr std::uint32_t kLastUse = 0xFFFF;

}  // namespace

void NavCrowd::Clear() {
  for (std::uint32_t i = 0; i < records_.size(); ++i) {
    Record& record = records_[i];
    // Records that are not live are already on the free list or retired; pushing them again would
    // hand one record to two agents.
    if (!record.live) continue;
    record.live = false;
    // The record and its use count stay, so the next agent here gets a different id from the one
    // just forgotten.
    if (record.use < kLastUse) free_.push_back(i);
  }
  count_ = 0;
  crowd_.reset();
}

bool NavCrowd::Init(dtNavMesh& mesh, const NavConfig& config) {
  Clear();
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(config.maxAgents, config.maxAgentRadius, &mesh)) return false;
  maxRadius_ = config.maxAgentRadius;
  capacity_ = config.maxAgents;
  // Filter 0 and avoidance set 0 below are the ones CrowdParams names for each agent.
  crowd_->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
  crowd_->getEditableFilter(0)->setExcludeFlags(0);

  // Few velocity samples: hundreds of agents must steer within a frame's budget.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
  return true;
}

dtCrowdAgentParams NavCrowd::CrowdParams(const NavAgentParams& params) const {
  dtCrowdAgentParams out{};
  out.radius = params.radius;
  out.height = params.height;
  out.maxAcceleration = params.acceleration;
  out.maxSpeed = params.speed;
  // Both ranges grow with the body: a radius of 0.5 looks 4 m around for neighbours and 15 m ahead
  // for path shortcuts.
  out.collisionQueryRange = params.radius * 8.0f;
  out.pathOptimizationRange = params.radius * 30.0f;
  out.separationWeight = 2.0f;
  out.updateFlags = Halted(params) ? kHaltedUpdates : kWalkingUpdates;
  out.obstacleAvoidanceType = 0;
  out.queryFilterType = 0;
  return out;
}

// Fails when the index is past the array, the record is not live, or the record has been used
// again: an id with use 3 no longer matches at use 4. The pointer goes into records_, so it must
// not be kept across an Add, which may move the array.
const NavCrowd::Agent* NavCrowd::Find(NavAgentId id) const {
  const auto raw = static_cast<std::uint32_t>(id);
  const std::uint32_t index = raw & kIndexMask;
  if (index >= records_.size()) return nullptr;
  const Record& record = records_[index];
  return record.live && record.use == raw >> kIndexBits ? &record.agent : nullptr;
}

NavCrowd::Agent* NavCrowd::Find(NavAgentId id) {
  return const_cast<Agent*>(static_cast<const NavCrowd&>(*this).Find(id));
}

const dtCrowdAgent* NavCrowd::Body(const Agent& agent) const {
  return crowd_->getAgent(agent.slot);
}

bool NavCrowd::Contains(NavAgentId id) const {
  return Find(id) != nullptr;
}

NavResult<NavAgentId> NavCrowd::Add(glm::vec3 position, const NavAgentParams& params,
                                    const NavMeshSearch& search) {
  if (!ValidParams(params, maxRadius_)) return {NavStatus::kInvalidArgument};
  if (Count() >= capacity_) return {NavStatus::kFull};
  const auto at = search.Nearest(position);
  if (!at) return {NavStatus::kNoMeshNearby};
  const dtCrowdAgentParams crowdParams = CrowdParams(params);
  // Checked before the crowd takes a body, because a body without a record could not be removed by
  // id. Retired records still occupy indices, so this can be reached with few agents alive.
  if (free_.empty() && records_.size() > kIndexMask) return {NavStatus::kFull};
  const int slot = crowd_->addAgent(&at->position.x, &crowdParams);
  if (slot < 0) return {NavStatus::kFull};
  std::uint32_t index = static_cast<std::uint32_t>(records_.size());
  if (free_.empty()) {
    records_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Record& record = records_[index];
  // Counting up before the id is made means live records start at use 1, so an id of 0 names no
  // agent.
  ++record.use;
  record.live = true;
  // Replacing the whole agent clears the goal, facing and arrival left by the record's previous
  // user.
  record.agent = Agent{slot, params};
  ++count_;
  // Use 3 of record 5 gives 3 * 65536 + 5 = 196613.
  return {NavStatus::kOk, NavAgentId{record.use << kIndexBits | index}};
}

NavStatus NavCrowd::Remove(NavAgentId id) {
  Agent* agent = Find(id);
  if (!agent) return NavStatus::kUnknownId;
  crowd_->removeAgent(agent->slot);
  const std::uint32_t index = static_cast<std::uint32_t>(id) & kIndexMask;
  Record& record = records_[index];
  record.live = false;
  --count_;
  if (record.use < kLastUse) free_.push_back(index);
  return NavStatus::kOk;
}

NavStatus NavCrowd::SetDestination(NavAgentId id, glm::vec3 point, const NavMeshSearch& search) {
  Agent* agent = Find(id);
  if (!agent) return NavStatus::kUnknownId;
  // Units re-send the same goal every search; planning it again would only cost time.
  auto still_on_the_way = [&] {
    // A failed path does not count, so sending the same goal again plans it afresh; the same goes
    // for an agent that has already arrived.
    return agent->hasDestination && !agent->reached &&
           Body(*agent)->targetState != DT_CROWDAGENT_TARGET_FAILED;
  };
  if (still_on_the_way() && agent->requested == point) return NavStatus::kOk;
  const auto goal = search.Nearest(point);
  if (!goal) return NavStatus::kNoMeshNearby;
  // Different points can snap to the same place on the mesh. The path is kept, and the new point
  // is remembered so that its next repeat skips the mesh search too.
  if (still_on_the_way() && agent->destination.position == goal->position) {
    agent->requested = point;
    return NavStatus::kOk;
  }
  agent->hasDestination = true;
  agent->destination = *goal;
  agent->requested = point;
  agent->reached = false;
  return Follow(*agent) ? NavStatus::kOk : NavStatus::kNoMeshNearby;
}

NavStatus NavCrowd::SetParams(NavAgentId id, const NavAgentParams& params) {
  Agent* agent = Find(id);
  if (!agent) return NavStatus::kUnknownId;
  if (!ValidParams(params, maxRadius_)) return NavStatus::kInvalidArgument;
  agent->params = params;
  const dtCrowdAgentParams crowdParams = CrowdParams(params);
  crowd_->updateAgentParameters(agent->slot, &crowdParams);
  // Only crossing the halted limit needs a new request: 3.5 to 0 drops the path, 0 to 3.5 plans
  // it, and 3.5 to 5 keeps the one it has.
  if (agent->hasDestination && !agent->reached && Halted(params) != agent->standing) {
    Follow(*agent);
  }
  return NavStatus::kOk;
}

NavStatus NavCrowd::SetVelocity(NavAgentId id, glm::vec3 velocity) {
  Agent* agent = Find(id);
  if (!agent) return NavStatus::kUnknownId;
  if (!std::isfinite(velocity.x + velocity.y + velocity.z)) return NavStatus::kInvalidArgument;
  // Overrides the current velocity only; steering then accelerates back toward the path.
  dtCrowdAgent* body = crowd_->getEditableAgent(agent->slot);
  body->vel[0] = velocity.x;
  body->vel[1] = velocity.y;
  body->vel[2] = velocity.z;
  return NavStatus::kOk;
}

NavStatus NavCrowd::SetFacing(NavAgentId id, float yawDegrees) {
  Agent* agent = Find(id);
  if (!agent) return NavStatus::kUnknownId;
  if (!std::isfinite(yawDegrees)) return NavStatus::kInvalidArgument;
  agent->facing = WrapDegrees(yawDegrees);
  return NavStatus::kOk;
}

bool NavCrowd::Place(Agent& agent, const MeshPoint& at) {
  // Removing first frees a place, so moving an agent also works in a full crowd. The slot may
  // change, and body pointers taken earlier must be fetched again.
  crowd_->removeAgent(agent.slot);
  const dtCrowdAgentParams crowdParams = CrowdParams(agent.params);
  agent.slot = crowd_->addAgent(&at.position.x, &crowdParams);
  if (agent.slot < 0) return false;
  // The new body starts without a path, so an unfinished goal has to be requested again.
  if (agent.hasDestination && !agent.reached) Follow(agent);
  return true;
}

NavStatus NavCrowd::Warp(NavAgentId id, glm::vec3 position, const NavMeshSearch& search) {
  Agent* agent = Find(id);
  if (!agent) return NavStatus::kUnknownId;
  // Searched before anything changes, so a miss leaves the agent where it was.
  const auto at = search.Nearest(position);
  if (!at) return NavStatus::kNoMeshNearby;
  return Place(*agent, *at) ? NavStatus::kOk : NavStatus::kFull;
}

float NavCrowd::NearGoalDistance(const dtCrowdAgent& body) const {
  if (body.ncorners == 0) return 0.0f;
  // Without the end flag the last known corner is only a bend on the way, so the goal counts as
  // far off.
  if ((body.cornerFlags[body.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) return FLT_MAX;
  float length = 0.0f;
  glm::vec3 previous = ToVec(body.npos);
  for (int i = 0; i < body.ncorners; ++i) {
    const glm::vec3 corner = ToVec(&body.cornerVerts[i * 3]);
    // From (0, 0, 0) with corners (3, 0, 0) and (3, 0, 4) this adds 3 and 4 to give 7.
    length += glm::distance(previous, corner);
    previous = corner;
  }
  return length;
}

bool NavCrowd::Arrived(const Agent& agent, const dtCrowdAgent& body) const {
  const float left = NearGoalDistance(body);
  if (left <= std::max(agent.params.stoppingDistance, kArrivalTolerance)) return true;
  // Steering keeps the body a radius away from the mesh's edge, so a goal on the edge (a snapped
  // off-mesh goal, the end of a path that cannot go on) is as near as it gets once it halts there.
  const float speed = glm::length(ToVec(body.vel));
  // With radius 0.5 and no stopping distance, a moving body arrives within 0.1 and a halted one
  // within 0.6.
  return left <= agent.params.radius + kArrivalTolerance && speed < kTurningSpeed;
}

void NavCrowd::Advance(Agent& agent, float dt, const NavMeshSearch& search) {
  const dtCrowdAgent* body = Body(agent);
  if (body->state == DT_CROWDAGENT_STATE_INVALID) {
    // The ground under it was carved away: step to the nearest ground that is left.
    const auto at = search.Nearest(ToVec(body->npos));
    if (!at || !Place(agent, *at)) return;
    body = Body(agent);
  }
  // Only a finished path is tested: a body still waiting for one may have no corners, which
  // NearGoalDistance reads as 0 and Arrived would take for the goal.
  if (agent.hasDestination && !agent.reached && body->targetState == DT_CROWDAGENT_TARGET_VALID &&
      Arrived(agent, *body)) {
    agent.reached = true;
    // PathIsPartial reads this copy once the agent has arrived.
    agent.reachedPartial = body->partial;
    const float halt[3] = {0.0f, 0.0f, 0.0f};
    crowd_->requestMoveVelocity(agent.slot, halt);
  }

  const float vx = body->vel[0], vz = body->vel[2];
  if (vx * vx + vz * vz <= kTurningSpeed * kTurningSpeed) return;
  // Yaw 0 looks along +z and 90 along +x, hence x before z.
  const float toward = glm::degrees(std::atan2(vx, vz));
  // The remainder picks the shorter way round: from 350 toward 10 the difference of -340 becomes
  // 20. At 120 degrees per second and dt 0.05 the step is 6, so the facing becomes 356.
  const float turn = std::remainder(toward - agent.facing, 360.0f);
  const float step = agent.params.angularSpeedDegrees * dt;
  // dt must not be negative, as clamp needs its lower bound at or below the upper one.
  agent.facing = WrapDegrees(agent.facing + std::clamp(turn, -step, step));
}

bool NavCrowd::Follow(Agent& agent) {
  agent.standing = Halted(agent.params);
  if (agent.standing) {
    const float still[3] = {0.0f, 0.0f, 0.0f};
    return crowd_->requestMoveVelocity(agent.slot, still);
  }
  // This only files the request; the path is planned during later crowd updates, and PathPending
  // is true meanwhile.
  return crowd_->requestMoveTarget(agent.slot, agent.destination.polygon,
                                   &agent.destination.position.x);
}

void NavCrowd::Update(float dt, const NavMeshSearch& search) {
  // The crowd steps first, so Advance judges arrival and facing by this frame's corners and
  // velocities.
  crowd_->update(dt, nullptr);
  for (Record& record : records_) {
    if (record.live) Advance(record.agent, dt, search);
  }
}

NavAgentParams NavCrowd::Params(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent ? agent->params : NavAgentParams{};
}

glm::vec3 NavCrowd::Position(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent ? ToVec(Body(*agent)->npos) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::Velocity(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent ? ToVec(Body(*agent)->vel) : glm::vec3(0.0f);
}

float NavCrowd::FacingDegrees(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent ? agent->facing : 0.0f;
}

glm::vec3 NavCrowd::Destination(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent && agent->hasDestination ? agent->destination.position : glm::vec3(0.0f);
}

bool NavCrowd::HasPath(NavAgentId id) const {
  const Agent* agent = Find(id);
  // Arrived and standing agents are held by a velocity request, so the crowd's target state alone
  // would deny their path.
  return agent && agent->hasDestination &&
         (agent->reached || agent->standing ||
          Body(*agent)->targetState == DT_CROWDAGENT_TARGET_VALID);
}

bool NavCrowd::PathPending(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent && agent->hasDestination && !agent->reached && Waiting(Body(*agent)->targetState);
}

bool NavCrowd::PathIsPartial(NavAgentId id) const {
  const Agent* agent = Find(id);
  if (!HasPath(id)) return false;
  return agent->reached ? agent->reachedPartial : Body(*agent)->partial;
}

bool NavCrowd::Reached(NavAgentId id) const {
  const Agent* agent = Find(id);
  return agent && agent->reached;
}

float NavCrowd::RemainingDistance(NavAgentId id, const NavMeshSearch& search) const {
  const Agent* agent = Find(id);
  if (!agent || !agent->hasDestination) return 0.0f;
  const dtCrowdAgent* body = Body(*agent);
  const dtPathCorridor& corridor = body->corridor;
  // With no planned path to measure, the straight line to the goal stands in, which can be shorter
  // than the real way.
  if (agent->standing || Waiting(body->targetState) || corridor.getPathCount() == 0) {
    return glm::distance(ToVec(body->npos), agent->destination.position);
  }
  // Measured to the corridor's own target, where the planned path ends, which may differ from the
  // destination when the path is partial.
  return search.PathLength(ToVec(body->npos), ToVec(corridor.getTarget()),
                           {corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())});
}

}  // namespace fl
