#pragma once
// A simple player for unattended survival runs. It reaches the run only as a player does:
// it presses the survival buttons (the wave controller's StartPlacingObject operations) and
// holds and lifts the pointer where the ghost should stand, after scrolling the camera to it.
//
// The plan: a house at once for income, then soldiers in a line at the front of the base,
// wires before them from the second wave, a tower once it can be afforded beside a few
// soldiers, more houses at the back when money piles up. Downed spots are tried again later;
// a spot where a placement failed is left alone. Between placements it taps enemy aircraft
// (a tap shoots one down) and the tank nearest the base (each tap wounds it) that are in view;
// only a placement scrolls the camera, so the view rests on the base.

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/math.h"

namespace fl {
class World;
}

class SurvivalAutoplayer {
 public:
  // Call after every frame.
  void Play(fl::World& world);

 private:
  struct Choice {
    int slot = -1;
    int kind = -1;
  };
  Choice Decide(fl::World& world) const;
  bool Place(fl::World& world, const Choice& choice);
  // Taps an enemy aircraft or tank in view; false when there is none.
  bool TapThreat(fl::World& world);
  // The screen point of `at`, if it is on the screen, the camera first scrolled to it when
  // `scroll` is set.
  std::optional<fl::Vec2> LookAt(fl::World& world, const fl::Vec3& at, bool scroll) const;
  // The first planned spot for `kind` that nothing placed stands on, if any.
  const fl::Vec3* FreeSpot(fl::World& world, int kind) const;

  float timer_ = 0.0f;
  float tap_timer_ = 0.0f;
  std::size_t soldiers_placed_ = 0;
  // Spots whose placement was refused: something of the field stands there.
  std::set<std::pair<int, int>> refused_;
  bool placing_ = false;
  fl::Vec3 placing_at_{0.0f};
  int money_before_ = 0;
};
