#pragma once
// The scene's navigation: builds the walkable mesh from every NavSurface once a scene has
// loaded (sized by the scene's NavSettings, if any), places the running agents and obstacles
// on it, and each frame carves obstacle changes, moves the crowd and the objects carrying it.
// A scene without surfaces has no mesh, and its agents stay where they are.

#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/world.h"
#include "platform/nav/nav_types.h"

namespace fl {

class NavAgent;
class NavObstacle;
class NavWorld;

class NavService : public WorldService {
 public:
  explicit NavService(World& world);
  ~NavService() override;

  void SceneLoaded() override { Build(); }
  void Advance(float delta) override;

  // Drops the current mesh and builds one from the surfaces in the world now (scenes built in
  // code call this themselves). kNotBuilt when there are no surfaces.
  NavStatus Build();
  // A surface has appeared: the mesh is built again before the next move of the crowd. This
  // is how a scene's first load gets its mesh, since no service may exist before it.
  void RequestBuild() { build_requested_ = true; }
  bool built() const;
  NavWorld& nav() { return *nav_; }

  // For the components.
  void Join(NavAgent& agent);
  void Leave(NavAgent& agent);
  void Join(NavObstacle& obstacle);
  void Leave(NavObstacle& obstacle);

 private:
  World& world_;
  std::unique_ptr<NavWorld> nav_;
  bool build_requested_ = false;
  std::vector<Ref<NavAgent>> agents_;
  std::vector<Ref<NavObstacle>> obstacles_;
};

}  // namespace fl
