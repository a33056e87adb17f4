#pragma once
// The agents: steering and avoidance on the crowd simulation, plus what it leaves to us —
// the facing that turns toward the velocity at the agent's angular speed, stopping distance,
// arrival and putting agents back on the mesh when the ground under them is carved away.

#include "platform/nav/detour_handles.h"
#include "platform/nav/nav_config.h"
#include "platform/nav/nav_mesh_search.h"
#include "platform/nav/nav_types.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace fl {

class NavCrowd {
 public:
  // Ids keep counting across Init, so an id from an earlier mesh never names a new agent.
  bool Init(dtNavMesh& mesh, const NavConfig& config);
  // Forgets every agent (before the mesh they walk on goes away).
  void Clear();

  NavResult<NavAgentId> Add(glm::vec3 position, const NavAgentParams& params,
                            const NavMeshSearch& search);
  NavStatus Remove(NavAgentId id);
  bool Contains(NavAgentId id) const;
  int Count() const { return count_; }

  NavStatus SetDestination(NavAgentId id, glm::vec3 point, const NavMeshSearch& search);
  NavStatus Stop(NavAgentId id);
  NavStatus SetParams(NavAgentId id, const NavAgentParams& params);
  NavStatus SetVelocity(NavAgentId id, glm::vec3 velocity);
  NavStatus SetFacing(NavAgentId id, float yawDegrees);
  NavStatus Warp(NavAgentId id, glm::vec3 position, const NavMeshSearch& search);

  void Update(float dt, const NavMeshSearch& search);

  // Unknown ids read as zero, false or default parameters.
  NavAgentParams Params(NavAgentId id) const;
  glm::vec3 Position(NavAgentId id) const;
  glm::vec3 Velocity(NavAgentId id) const;
  float FacingDegrees(NavAgentId id) const;
  glm::vec3 Destination(NavAgentId id) const;
  bool HasPath(NavAgentId id) const;
  bool PathPending(NavAgentId id) const;
  bool PathIsPartial(NavAgentId id) const;
  bool Reached(NavAgentId id) const;
  float RemainingDistance(NavAgentId id, const NavMeshSearch& search) const;

 private:
  struct Agent {
    int slot = -1;  // index in the crowd; changes when the agent is warped
    NavAgentParams params;
    float facing = 0.0f;
    bool hasDestination = false;
    MeshPoint destination;
    glm::vec3 requested{0.0f};  // the point asked for, before snapping to the mesh
    bool reached = false;
    bool reachedPartial = false;  // the goal it stopped short of was out of reach
    // Halted on the way: the crowd holds it still and its destination waits here unplanned.
    bool standing = false;
  };

  const Agent* Find(NavAgentId id) const;
  Agent* Find(NavAgentId id);
  const dtCrowdAgent* Body(const Agent& agent) const;
  dtCrowdAgentParams CrowdParams(const NavAgentParams& params) const;
  bool Place(Agent& agent, const MeshPoint& at);
  // Path length to the goal when the goal lies within the agent's next corners.
  float NearGoalDistance(const dtCrowdAgent& body) const;
  bool Arrived(const Agent& agent, const dtCrowdAgent& body) const;
  void Advance(Agent& agent, float dt, const NavMeshSearch& search);
  // Sends the agent toward its destination, or, when halted, holds it still without a path:
  // the crowd would otherwise plan that path and walk all of it for corners every frame, for
  // a body that does not move. It plans again once it has speed. False if the crowd refused.
  bool Follow(Agent& agent);

  CrowdHandle crowd_;
  // Agents by the low bits of their ids, the high bits counting the record's uses, so an id
  // of a removed agent (or of one from before Init) never names a newer one; a record whose
  // count is used up is retired. A flat array: every agent is looked up several times a frame.
  struct Record {
    std::uint32_t use = 0;
    bool live = false;
    Agent agent;
  };
  std::vector<Record> records_;
  std::vector<std::uint32_t> free_;
  int count_ = 0;
  float maxRadius_ = 0.0f;
  int capacity_ = 0;
};

}  // namespace fl
