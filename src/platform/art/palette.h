/*
 * Holds the named colours that the art builders share, as red, green, blue and alpha. Builders
 * pass them straight to mesh calls or scale and blend them, so a change here shows in every shape
 * that uses the name. The constants are inline, so the including files share one object per name.
 */
#pragma once
// Colours of the procedural art. US kit reads warm and light (khaki, olive), German kit cool
// and darker (field grey, black leather), so the sides part by brightness as well as hue.

#include <glm/glm.hpp>

namespace fl::palette {

// Alpha is fixed at 1, but multiplying the result by a factor scales alpha too, so half of a
// colour has alpha 0.5. Code that shades a colour has to set alpha back to 1.
inline glm::vec4 Rgb(float r, float g, float b) {
  return {r, g, b, 1.0f};
}

inline const glm::vec4 kSkin = Rgb(0.87f, 0.68f, 0.54f);
inline const glm::vec4 kEyes = Rgb(0.12f, 0.09f, 0.08f);
inline const glm::vec4 kWhite = Rgb(0.93f, 0.93f, 0.90f);
inline const glm::vec4 kBlack = Rgb(0.08f, 0.08f, 0.08f);
inline const glm::vec4 kRedCross = Rgb(0.80f, 0.10f, 0.10f);
inline const glm::vec4 kGunMetal = Rgb(0.16f, 0.17f, 0.18f);
inline const glm::vec4 kWood = Rgb(0.45f, 0.28f, 0.14f);
inline const glm::vec4 kBrass = Rgb(0.75f, 0.60f, 0.25f);

inline const glm::vec4 kUsOlive = Rgb(0.36f, 0.38f, 0.20f);
inline const glm::vec4 kUsKhaki = Rgb(0.66f, 0.58f, 0.40f);
inline const glm::vec4 kUsWebbing = Rgb(0.74f, 0.68f, 0.50f);
inline const glm::vec4 kUsBoots = Rgb(0.42f, 0.27f, 0.15f);
inline const glm::vec4 kUsTank = Rgb(0.34f, 0.37f, 0.21f);

inline const glm::vec4 kGerFieldGrey = Rgb(0.40f, 0.44f, 0.40f);
inline const glm::vec4 kGerTrousers = Rgb(0.33f, 0.35f, 0.34f);
inline const glm::vec4 kGerHelmet = Rgb(0.27f, 0.30f, 0.28f);
inline const glm::vec4 kGerLeather = Rgb(0.10f, 0.09f, 0.08f);
// Red and green stay within 0.02 of kUsTank; the blue, 0.40 against 0.21, is what tells the two
// paints apart.
inline const glm::vec4 kGerTank = Rgb(0.36f, 0.38f, 0.40f);

inline const glm::vec4 kTrack = Rgb(0.20f, 0.19f, 0.18f);
// BuildCrater also scales this up for its rim, by 1.7 at the edge, giving a red of about 0.29.
inline const glm::vec4 kBurnt = Rgb(0.17f, 0.15f, 0.13f);
inline const glm::vec4 kPlaster = Rgb(0.82f, 0.76f, 0.64f);
inline const glm::vec4 kRoofTile = Rgb(0.62f, 0.27f, 0.18f);
inline const glm::vec4 kTimber = Rgb(0.38f, 0.26f, 0.16f);
inline const glm::vec4 kGlass = Rgb(0.25f, 0.32f, 0.38f);
inline const glm::vec4 kSandbag = Rgb(0.70f, 0.62f, 0.44f);
inline const glm::vec4 kWire = Rgb(0.30f, 0.30f, 0.30f);
inline const glm::vec4 kPine = Rgb(0.16f, 0.33f, 0.20f);
inline const glm::vec4 kLeaf = Rgb(0.30f, 0.50f, 0.20f);
inline const glm::vec4 kBark = Rgb(0.36f, 0.25f, 0.16f);
inline const glm::vec4 kRock = Rgb(0.50f, 0.49f, 0.46f);
inline const glm::vec4 kScorched = Rgb(0.22f, 0.19f, 0.15f);
inline const glm::vec4 kPoleWood = Rgb(0.55f, 0.42f, 0.28f);

}  // namespace fl::palette
