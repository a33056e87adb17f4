#pragma once
// Where a killed soldier's body comes to lie. Each of the four deaths lays the feet, hips and
// head at points of its own around where he stood; beside a tank or its wreck the body is
// turned about his feet, or given another of the four falls, until those points are clear of
// the hull, so it never sinks into one. Far from every tank nothing changes.

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"

namespace fl {
class SceneObject;
}  // namespace fl

class BodyFall {
 public:
  // A tank, living or wrecked: its hull's footprint is read from its model, in its own frame.
  void AddVehicle(fl::SceneObject& vehicle);

  struct Fall {
    fl::Quat facing;
    int deathindex;
  };
  // The facing and fall for a soldier at `at` facing `facing` who drew `deathindex` (1 … 4).
  Fall Clear(fl::Vec3 at, fl::Quat facing, int deathindex);
  // A tower guard's fall: his deck is too small for a full length, so he slumps to his knees
  // with his head toward the deck corner nearest where it would fall, behind the parapet;
  // `post` is his facing on the post, square to the deck.
  static Fall OnDeck(fl::Quat facing, fl::Quat post);

 private:
  struct Vehicle {
    fl::Ref<fl::SceneObject> body;
    fl::Vec2 center;  // of the footprint on the ground (x, z), in the vehicle's frame
    fl::Vec2 half;    // half its width and length
  };
  // Metres by which a laid point is inside the nearest hull, grown by the body's own girth;
  // zero or less is clear.
  float Intrusion(const std::vector<const Vehicle*>& near, fl::Vec3 at, fl::Quat facing,
                  int deathindex) const;

  std::vector<Vehicle> vehicles_;
};
