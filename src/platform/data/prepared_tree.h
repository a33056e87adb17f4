#pragma once
// A scene or template turned into a plan: objects with their settings and components
// with their field setters already looked up, ready to be built many times quickly.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/tags.h"
#include "platform/core/type_table.h"

namespace fl {

struct PreparedComponent {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  std::vector<std::pair<const FieldBinding*, nlohmann::json>> fields;
};

struct PreparedObject {
  std::string name;
  std::string file;  // where it was written, for error messages
  int parent = -1;   // index into the tree's objects; -1 = a root
  TagId tag = 0;
  int layer = 0;
  bool active = true;
  bool keep_across_loads = false;
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  Vec3 scale{1.0f};
  std::vector<PreparedComponent> components;
};

struct PreparedTree {
  std::string name;
  // Parents come before their children.
  std::vector<PreparedObject> objects;
};

}  // namespace fl
