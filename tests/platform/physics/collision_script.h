#pragma once
// Test helper: a collision world whose colliders are known by name, and whose events read as
// "enter T U" lines in the world's order.

#include "platform/physics/collision_world.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fl::test {

inline ColliderDesc TriggerBox(glm::vec3 at, glm::vec3 size = glm::vec3(2.0f), int layer = 0) {
  ColliderDesc desc;
  desc.shape = BoxShape{glm::vec3(0.0f), size};
  desc.pose.position = at;
  desc.trigger = true;
  desc.layer = layer;
  return desc;
}

inline ColliderDesc UnitSphere(glm::vec3 at, int layer = 0) {
  ColliderDesc desc;
  desc.shape = SphereShape{glm::vec3(0.0f), 0.5f};
  desc.pose.position = at;
  desc.layer = layer;
  return desc;
}

class CollisionScript {
 public:
  CollisionWorld world;

  // Each collider's user value is unique, so every event's values can be checked.
  ColliderId Add(const std::string& name, ColliderDesc desc) {
    desc.user = 1000 + names_.size();
    const ColliderId id = world.Add(desc);
    EXPECT_NE(id, kNoCollider) << name;
    ids_[name] = id;
    names_[id] = name;
    users_[id] = desc.user;
    return id;
  }
  ColliderId Id(const std::string& name) const { return ids_.at(name); }

  void MoveTo(const std::string& name, glm::vec3 position) {
    ColliderPose pose;
    pose.position = position;
    EXPECT_TRUE(world.SetPose(Id(name), pose));
  }

  std::vector<std::string> Step() {
    static const char* const kPhases[] = {"enter", "stay", "exit"};
    std::vector<std::string> lines;
    for (const TriggerEvent& event : world.Step()) {
      EXPECT_LT(event.a, event.b);
      EXPECT_EQ(event.user_a, users_.at(event.a));
      EXPECT_EQ(event.user_b, users_.at(event.b));
      lines.push_back(std::string(kPhases[static_cast<int>(event.phase)]) + " " +
                      names_.at(event.a) + " " + names_.at(event.b));
    }
    return lines;
  }

 private:
  std::map<std::string, ColliderId> ids_;
  std::map<ColliderId, std::string> names_;  // kept after removal: exits still name them
  std::map<ColliderId, std::uint64_t> users_;
};

}  // namespace fl::test
