#include "battle/body_fall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art/model_parts.h"
#include "platform/core/scene_object.h"
#include "platform/scene_render/model_renderer.h"

namespace {

constexpr int kDeaths = 4;
// Where each death lays the feet, hips and head, in metres on the ground (x, z) of the
// soldier's frame (he faced +z), once the fall has settled.
constexpr std::array<std::array<fl::Vec2, 3>, kDeaths> kLaid = {{
    {{{0.0f, 0.0f}, {0.0f, -0.98f}, {0.0f, -1.85f}}},      // falls back
    {{{1.63f, 0.03f}, {0.83f, -0.47f}, {0.07f, -0.87f}}},  // falls forward and rolls
    {{{0.0f, 0.1f}, {0.93f, 0.15f}, {1.8f, 0.27f}}},       // spins and drops
    {{{0.45f, 0.41f}, {-0.1f, -0.32f}, {0.33f, -1.07f}}},  // kneels and collapses
}};
constexpr float kGirth = 0.3f;           // a laid point this close to a hull touches it
constexpr float kReach = 2.0f + kGirth;  // no laid point lies farther from the feet
constexpr float kTurnStep = 30.0f;       // degrees between the turns tried
constexpr int kSlump = 4;                // the fall that keeps the body shortest

// Degrees about the up axis from +z to the direction (x, z).
float Yaw(fl::Vec2 direction) {
  return glm::degrees(std::atan2(direction.x, direction.y));
}
float Yaw(fl::Quat facing) {
  const fl::Vec3 ahead = facing * fl::Vec3(0.0f, 0.0f, 1.0f);
  return Yaw(fl::Vec2(ahead.x, ahead.z));
}

}  // namespace

void BodyFall::AddVehicle(fl::SceneObject& vehicle) {
  const auto* renderer = vehicle.Get<fl::ModelRenderer>();
  if (!renderer || !renderer->built()) return;
  const fl::Bounds bounds = fl::ModelBounds(*renderer->built());
  vehicles_.erase(
      std::remove_if(vehicles_.begin(), vehicles_.end(), [](const Vehicle& v) { return !v.body; }),
      vehicles_.end());
  vehicles_.push_back(
      {fl::Ref<fl::SceneObject>(&vehicle),
       {(bounds.min.x + bounds.max.x) * 0.5f, (bounds.min.z + bounds.max.z) * 0.5f},
       {(bounds.max.x - bounds.min.x) * 0.5f, (bounds.max.z - bounds.min.z) * 0.5f}});
}

BodyFall::Fall BodyFall::Clear(fl::Vec3 at, fl::Quat facing, int deathindex) {
  const int drawn = std::clamp(deathindex, 1, kDeaths);
  std::vector<const Vehicle*> near;
  for (const Vehicle& v : vehicles_) {
    if (!v.body) continue;
    const fl::Vec3 local = v.body->InverseTransformPoint(at);
    const fl::Vec2 off = glm::abs(fl::Vec2(local.x, local.z) - v.center) - v.half;
    if (glm::length(glm::max(off, fl::Vec2(0.0f))) < kReach) near.push_back(&v);
  }
  if (near.empty()) return {facing, drawn};

  // The drawn fall as he stood first, then the other falls, then ever larger turns each way.
  Fall best{facing, drawn};
  float least = Intrusion(near, at, facing, drawn);
  for (float turn = 0.0f; turn <= 180.0f && least > 0.0f; turn += kTurnStep) {
    for (const float sign : {1.0f, -1.0f}) {
      if (sign < 0.0f && (turn == 0.0f || turn == 180.0f)) continue;
      const fl::Quat turned = fl::AngleAxis(sign * turn, fl::kUp) * facing;
      for (int n = 0; n < kDeaths && least > 0.0f; ++n) {
        const int index = (drawn - 1 + n) % kDeaths + 1;
        const float intrusion = Intrusion(near, at, turned, index);
        if (intrusion < least) {
          least = intrusion;
          best = {turned, index};
        }
      }
    }
  }
  return best;
}

BodyFall::Fall BodyFall::OnDeck(fl::Quat facing, fl::Quat post) {
  const float head = Yaw(kLaid[kSlump - 1][2]);  // where the head lands, from his facing
  const float falls_toward = Yaw(facing) + head;
  // The deck's corners lie at 45 degrees off the post's facing, every 90.
  const float off_corner = fl::WrapDegrees(falls_toward - Yaw(post) - 45.0f);
  const float to_corner = off_corner - 90.0f * std::round(off_corner / 90.0f);
  return {fl::AngleAxis(-to_corner, fl::kUp) * facing, kSlump};
}

float BodyFall::Intrusion(const std::vector<const Vehicle*>& near, fl::Vec3 at, fl::Quat facing,
                          int deathindex) const {
  float worst = -kReach;
  for (const fl::Vec2& laid : kLaid[static_cast<std::size_t>(deathindex - 1)]) {
    const fl::Vec3 point = at + facing * fl::Vec3(laid.x, 0.0f, laid.y);
    for (const Vehicle* v : near) {
      const fl::Vec3 local = v->body->InverseTransformPoint(point);
      const fl::Vec2 off = glm::abs(fl::Vec2(local.x, local.z) - v->center) - v->half;
      // Signed distance to the footprint's edge: negative inside.
      const float outside = glm::length(glm::max(off, fl::Vec2(0.0f)));
      const float inside = std::min(std::max(off.x, off.y), 0.0f);
      worst = std::max(worst, kGirth - (outside + inside));
    }
  }
  return worst;
}
