/*
 * Owns the navigation mesh and the lists of agents and obstacles that use it. Components may join
 * before a mesh exists; they are then just listed, and Build places them. Each Advance runs a
 * requested build, updates the crowd and lets the agents move their objects.
 */
#include "platform/components/nav_service.h"

#include <algorithm>

#include "platform/components/nav_agent.h"
#include "platform/components/nav_obstacle.h"
#include "platform/components/walkable_ground.h"
#include "platform/nav/nav_world.h"

namespace fl {

namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
}

template <typename T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  // Also drops refs whose object is already gone.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

NavService::NavService(World& world) : world_(world), nav_(std::make_unique<NavWorld>()) {}

NavService::~NavService() = default;

bool NavService::built() const {
  return nav_->Built();
}

NavStatus NavService::Build() {
  build_requested_ = false;
  // Agents and obstacles hold raw pointers to the old mesh, so they must let go before it is
  // replaced below.
  for (const auto& a : agents_) {
    if (a) a->Forget();
  }
  for (const auto& o : obstacles_) {
    if (o) o->Forget();
  }
  nav_ = std::make_unique<NavWorld>();

  const WalkableGeometry geometry = WalkableGroundOf(world_);
  if (geometry.Empty()) return NavStatus::kNotBuilt;
  const NavStatus status = nav_->Build(geometry, NavConfigOf(world_));
  if (status != NavStatus::kOk) return status;

  for (const auto& o : obstacles_) {
    // Disabled obstacles stay listed and need this check; agents leave the list when disabled.
    if (o && o->running()) o->Place(*nav_);
  }
  for (const auto& a : agents_) {
    if (a) a->Place(*nav_);
  }
  return status;
}

void NavService::Advance(float delta) {
  if (build_requested_) Build();
  if (!nav_->Built()) return;
  nav_->Update(delta);
  // Dead refs go before the loop, which dereferences without a check.
  std::erase_if(agents_, [](const Ref<NavAgent>& a) { return !a; });
  for (const auto& a : agents_) a->FollowAgent();
}

void NavService::Join(NavAgent& agent) {
  AddOnce(agents_, agent);
  if (nav_->Built()) agent.Place(*nav_);
}

void NavService::Leave(NavAgent& agent) {
  RemoveFrom(agents_, agent);
}

void NavService::Join(NavObstacle& obstacle) {
  AddOnce(obstacles_, obstacle);
  if (nav_->Built()) obstacle.Place(*nav_);
}

void NavService::Leave(NavObstacle& obstacle) {
  RemoveFrom(obstacles_, obstacle);
}

}  // namespace fl
