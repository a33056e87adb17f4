/*
 * On the first frame the player's side decides which of two objects is switched on and which is
 * destroyed; any side other than 0 counts as side 1.
 */
#include "effects/ActivateByFraction.h"

#include "platform/core/world.h"
#include "state/initscript.h"

void ActivateByFraction::Register(fl::TypeTable& table) {
  table.Type<ActivateByFraction>("ActivateByFraction")
      .Field("_ActivateIfFraction0", &ActivateByFraction::_ActivateIfFraction0)
      .Field("_ActivateIfFraction1", &ActivateByFraction::_ActivateIfFraction1);
}

void ActivateByFraction::FirstFrame() {
  const bool us = initscript::fraction == 0;
  fl::SceneObject* keep = us ? _ActivateIfFraction0.get() : _ActivateIfFraction1.get();
  fl::SceneObject* drop = us ? _ActivateIfFraction1.get() : _ActivateIfFraction0.get();
  if (keep) keep->SetActive(true);
  // One object may serve both sides; the comparison keeps it from being destroyed.
  if (drop && drop != keep) world().Destroy(drop);
}
