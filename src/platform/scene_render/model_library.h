#pragma once
// The procedural models a world uses, each built once on first use.

#include "platform/art/mesh.h"
#include "platform/core/world.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fl {

class ModelLibrary : public WorldService {
 public:
  explicit ModelLibrary(World&) {}
  // Null for a name the art layer does not know.
  const Model* Find(std::string_view name);

 private:
  std::map<std::string, std::unique_ptr<Model>, std::less<>> models_;
};

}  // namespace fl
