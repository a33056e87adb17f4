/*
 * Attaches a short-lived behaviour to the body that blends from its present rotation to the
 * target, stands still while paused, and destroys only itself at the end.
 */
#include "battle/BodyTurn.h"

#include <algorithm>

#include "battle/gamecontrols.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

void BodyTurn::Register(fl::TypeTable& table) {
  table.Type<BodyTurn>("BodyTurn");
}

void BodyTurn::Start(fl::SceneObject& body, fl::Quat to) {
  if (fl::AngleBetween(body.rotation(), to) < 1.0f) return;
  BodyTurn* turn = body.Add<BodyTurn>();
  turn->from = body.rotation();
  turn->to = to;
}

void BodyTurn::EveryFrame() {
  if (gamecontrols::paused) return;
  elapsed_ += fl::Time::Delta();
  // A `seconds` of zero or less finishes at once instead of dividing by it.
  const float t = seconds > 0.0f ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
  // Halfway through the time, t = 0.5 gives 0.75 of the turn.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick at first, as a hit throws him
  object().set_rotation(fl::SlerpRotation(from, to, eased));
  if (t >= 1.0f) world().Destroy(this);
}
