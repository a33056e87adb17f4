/*
 * Collects the triangles and settings a world's navigation mesh is built from, and checks that a
 * mesh can be built from them. The check works on the built world but reports against the prepared
 * tree, which knows the file and object path.
 */
#include "platform/components/walkable_ground.h"

#include <string>

#include "platform/components/nav_settings.h"
#include "platform/components/nav_surface.h"
#include "platform/core/world.h"
#include "platform/nav/nav_world.h"

namespace fl {
namespace {

// Path of a tree's object, as errors name objects: "Parent/Child".
std::string PathIn(const PreparedTree& tree, int index) {
  // Walks up until a negative parent index marks the root, putting each name in front: "Gun", then
  // "Turret/Gun", then "Tank/Turret/Gun".
  std::string path = tree.objects[index].name;
  for (int up = tree.objects[index].parent; up >= 0; up = tree.objects[up].parent) {
    path = tree.objects[up].name + "/" + path;
  }
  return path;
}

}  // namespace

WalkableGeometry WalkableGroundOf(const World& world) {
  WalkableGeometry geometry;
  for (const NavSurface* surface : world.FindBehaviours<NavSurface>()) {
    if (surface->enabled()) surface->AddTo(geometry);
  }
  return geometry;
}

NavConfig NavConfigOf(const World& world) {
  const NavSettings* settings = world.FindBehaviour<NavSettings>();
  return settings ? settings->Config() : NavConfig{};
}

void CheckWalkableGround(const PreparedTree& tree, const World& built, LoadErrors& errors) {
  const WalkableGeometry ground = WalkableGroundOf(built);
  // Data without walkable ground is valid, so there is nothing to report.
  if (ground.Empty()) return;
  const std::string problem = NavWorld::BuildProblem(ground, NavConfigOf(built));
  if (problem.empty()) return;
  for (int i = 0; i < static_cast<int>(tree.objects.size()); ++i) {
    for (const PreparedComponent& c : tree.objects[i].components) {
      // The problem concerns the ground as a whole, so one error on the first surface in tree
      // order stands for all of them. Components without a type are passed over.
      if (c.type && c.type->name == "NavSurface") {
        errors.push_back({tree.objects[i].file, PathIn(tree, i), "NavSurface", "",
                          "no navigation mesh can be built: " + problem});
        return;
      }
    }
  }
}

}  // namespace fl
