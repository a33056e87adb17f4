/*
 * Supplies walkable ground to the navigation mesh. Becoming active only requests a build; the
 * triangles are made when AddTo is called, from the object's pose at that moment. The box top and
 * the terrain strip are independent, so a surface may add both, one or neither.
 */
#include "platform/components/nav_surface.h"

#include <vector>

#include "platform/art/terrain.h"
#include "platform/components/nav_service.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/nav/walkable_geometry.h"

namespace fl {
namespace {

// Metres; the navigation grid of a larger ground would not fit its tile numbering anyway.
constexpr double kMaxSurfaceSize = 10000.0;

}  // namespace

void NavSurface::Register(TypeTable& table) {
  table.Type<NavSurface>("NavSurface")
      .Field("size", &NavSurface::size_, FieldLimits{0.0, kMaxSurfaceSize})
      .Field("strip", &NavSurface::strip_, FieldLimits{0.0, kMaxSurfaceSize})
      .Field("stripSeed", &NavSurface::strip_seed_);
}

void NavSurface::BecameActive() {
  world().Service<NavService>().RequestBuild();
}

void NavSurface::AddTo(WalkableGeometry& geometry) const {
  // The height may be 0: the face then lies at the object's centre.
  if (size_.x > 0.0f && size_.z > 0.0f) AddBoxTop(geometry);
  if (strip_.x > 0.0f && strip_.y > 0.0f) AddStrip(geometry);
}

void NavSurface::AddBoxTop(WalkableGeometry& geometry) const {
  // A size of (10, 2, 4) gives h = (5, 1, 2): corners at x ±5 and z ±2, all at height 1 before the
  // object's transform.
  const Vec3 h = size_ * 0.5f;
  const SceneObject& o = object();
  // Clockwise seen from above, so the face counts as ground.
  geometry.AddQuad(o.TransformPoint({-h.x, h.y, -h.z}), o.TransformPoint({-h.x, h.y, h.z}),
                   o.TransformPoint({h.x, h.y, h.z}), o.TransformPoint({h.x, h.y, -h.z}));
}

void NavSurface::AddStrip(WalkableGeometry& geometry) const {
  TerrainSettings settings;
  settings.width = strip_.x;
  settings.length = strip_.y;
  // A negative seed wraps to a large unsigned value, still the same one each time.
  settings.seed = static_cast<std::uint64_t>(strip_seed_);
  const std::shared_ptr<const Model> model = SharedTerrainStrip(settings);
  for (const ModelPart& part : model->parts) {
    std::vector<Vec3> points;
    points.reserve(part.mesh.vertices.size());
    for (const Vertex& v : part.mesh.vertices) {
      // Scale, then rotation, then offset puts the vertex in the model's space; the object's
      // transform then takes it to the world.
      const Vec3 local = part.position + part.rotation * (part.scale * v.position);
      points.push_back(object().TransformPoint(local));
    }
    // Indices refer to this part's own vertices, so points is filled anew for each part, in vertex
    // order.
    geometry.AddTriangles(points, part.mesh.indices);
  }
}

}  // namespace fl
