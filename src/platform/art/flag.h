#pragma once
// Flag pole with a cloth per owner: parts "Pole" (root, foot at the origin) and "Cloth"
// (child, its attached edge at x = 0 on the pole, hanging from y = 0 down, flying toward +x).
// The cloth is a two-sided grid so it can be waved by moving its corners.

#include "platform/art/mesh.h"

#include <vector>

namespace fl {

enum class FlagOwner { kNeutral, kUs, kGerman };

struct ClothWave {
  float amplitude = 0.12f;  // sideways swing at the free edge, metres
  float wavelength = 0.9f;  // metres along the cloth
};

Model BuildFlag(FlagOwner owner);

// `frameCount` frames of one seamless loop of the cloth waving; the swing grows from nothing at
// the attached edge (the cloth's smallest x) to full at the free edge. Empty for frameCount < 1.
std::vector<Mesh> WaveCloth(const Mesh& cloth, int frameCount, const ClothWave& wave = {});

}  // namespace fl
