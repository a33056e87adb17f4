#pragma once
// Picks a unit picture by side and kind from the eight per side that a screen element holds.

#include <array>

#include "platform/core/references.h"

using KindPictures = std::array<const fl::AssetRef*, 8>;

// The picture of kind 1 … 8 for side 0 (US) or 1 (Wehrmacht); null for anything else.
inline const fl::AssetRef* SidePicture(int side, int kind, const KindPictures& us,
                                       const KindPictures& ger) {
  if (kind < 1 || kind > 8) return nullptr;
  if (side == 0) return us[kind - 1];
  if (side == 1) return ger[kind - 1];
  return nullptr;
}
