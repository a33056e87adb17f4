/*
 * Builds tanks, aircraft, their munitions and the tank wreck. Mesh helpers make a part in its own
 * frame, and the Build functions join the parts into a parent chain, so turning a turret carries
 * its barrel along. Tanks face +z, while the aircraft's nose points to -z. Many numbers are tied
 * to each other, such as a marking to the surface it lies on or a turret to its deck, so moving
 * one shape means adjusting the ones that touch it.
 */
#include "platform/art/vehicles.h"

#include "platform/art/insignia.h"
#include "platform/art/mesh_builder.h"
#include "platform/art/model_parts.h"
#include "platform/art/palette.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace fl {
namespace {

const glm::vec3 kPlusX(1.0f, 0.0f, 0.0f), kMinusX(-1.0f, 0.0f, 0.0f), kUp(0.0f, 1.0f, 0.0f);

void Marking(MeshBuilder& b, Side side, glm::vec3 point, glm::vec3 facing, float size) {
  if (side == Side::kUs) {
    AddStar(b, point, facing, size);
  } else {
    AddBalkenkreuz(b, point, facing, size);
  }
}

// ---- tank ----

Mesh TankHull(Side side) {
  MeshBuilder b;
  const glm::vec4 paint = side == Side::kUs ? palette::kUsTank : palette::kGerTank;
  for (float x : {-0.8f, 0.8f}) {
    b.Box({x, 0.35f, 0.0f}, {0.42f, 0.62f, 3.5f}, palette::kTrack);
    for (int i = 0; i < 5; ++i) {
      const float z = -1.3f + 0.65f * static_cast<float>(i);
      // Stretching x puts the wheel ends at 1.024, just outside the track's outer face at 0.8 +
      // 0.21 = 1.01, so the wheels stay visible.
      b.Cylinder({x * 1.28f, 0.3f, z}, {x * 1.2f, 0.3f, z}, 0.24f, 8, palette::kGunMetal);
    }
  }
  if (side == Side::kUs) {
    b.Box({0.0f, 0.85f, -0.25f}, {1.6f, 0.6f, 2.9f}, paint);
    // Starts at z = 1.15, while the body box ends at 1.2, so the two overlap and leave no seam.
    b.Wedge({0.0f, 0.85f, 1.45f}, {1.6f, 0.6f, 0.6f}, 0.0f, paint);
    b.Box({0.0f, 1.1f, -0.1f}, {2.0f, 0.12f, 3.2f}, paint);
    Marking(b, side, {1.0f, 0.85f, -0.3f}, kPlusX, 0.3f);
    Marking(b, side, {-1.0f, 0.85f, -0.3f}, kMinusX, 0.3f);
  } else {
    b.Box({0.0f, 0.82f, 0.0f}, {1.7f, 0.64f, 3.5f}, paint);
    b.Box({0.0f, 1.16f, -0.1f}, {1.9f, 0.08f, 3.3f}, paint);
    for (float x : {-1.1f, 1.1f}) b.Box({x, 0.72f, -0.1f}, {0.04f, 0.5f, 2.8f}, paint);
    // The side plate's outer face is at 1.1 + 0.02 = 1.12, so the marking has to move with the
    // plate.
    Marking(b, side, {1.12f, 0.75f, -0.3f}, kPlusX, 0.26f);
    Marking(b, side, {-1.12f, 0.75f, -0.3f}, kMinusX, 0.26f);
  }
  return b.Take();
}

Mesh TankTurret(Side side) {
  MeshBuilder b;
  if (side == Side::kUs) {  // rounded cast turret
    b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.1f, 0.0f}, 0.76f, 12, palette::kUsTank);
    // Later numbers depend on these radii: the roof marking at 0.64 sits 0.01 above the top at
    // 0.08 + 0.55 = 0.63.
    b.Dome({0.0f, 0.08f, 0.0f}, {0.74f, 0.55f, 0.82f}, 12, 4, palette::kUsTank);
    b.Box({0.0f, 0.27f, 0.74f}, {0.52f, 0.32f, 0.2f}, palette::kUsTank);
    b.Cylinder({0.25f, 0.55f, -0.2f}, {0.25f, 0.68f, -0.2f}, 0.18f, 8, palette::kUsTank);
    // Tangent to the dome's side at mid height.
    Marking(b, side, {0.65f, 0.33f, 0.0f}, glm::normalize(glm::vec3(0.83f, 0.56f, 0.0f)), 0.17f);
    // The facing follows the ellipsoid's slope. At x = 0.65 and 0.25 above the dome's base, x /
    // 0.74² to y / 0.55² is about 1.19 to 0.83, close to the ratio 0.83 to 0.56 used here.
    Marking(b, side, {-0.65f, 0.33f, 0.0f}, glm::normalize(glm::vec3(-0.83f, 0.56f, 0.0f)), 0.17f);
    Marking(b, side, {0.0f, 0.64f, 0.0f}, kUp, 0.22f);
  } else {  // boxy welded turret, seen from above as an octagon narrowing to the front
    // The turn below maps outline y to -z, so the points at -0.75 form the front edge at z = 0.75
    // and those at 0.9 the rear at z = -0.9. The front edge is the narrower one, 1.0 wide against
    // 1.1.
    const std::array<glm::vec2, 8> topView = {{{-0.5f, -0.75f},
                                               {0.5f, -0.75f},
                                               {0.75f, -0.3f},
                                               {0.75f, 0.7f},
                                               {0.55f, 0.9f},
                                               {-0.55f, 0.9f},
                                               {-0.75f, 0.7f},
                                               {-0.75f, -0.3f}}};
    // Outline x/y become x/-z; the extrusion rises along +y.
    b.SetPlacement(glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), kPlusX));
    b.ExtrudedPolygon(topView, 0.55f, palette::kGerTank);
    // The remaining shapes are given in the turret's own frame, so the outline's turn must not
    // apply to them.
    b.ResetPlacement();
    b.Box({0.0f, 0.27f, 0.78f}, {0.6f, 0.36f, 0.1f}, palette::kGerTank);
    b.Box({0.0f, 0.3f, -1.05f}, {1.2f, 0.35f, 0.35f}, palette::kGerTank);
    b.Cylinder({0.0f, 0.55f, -0.55f}, {0.0f, 0.72f, -0.55f}, 0.2f, 8, palette::kGerTank);
    Marking(b, side, {0.76f, 0.28f, 0.15f}, kPlusX, 0.18f);
    Marking(b, side, {-0.76f, 0.28f, 0.15f}, kMinusX, 0.18f);
  }
  return b.Take();
}

// The barrel starts at its own origin, so rotating the part swings the gun about its mounting end.
Mesh TankBarrel(Side side) {
  MeshBuilder b;
  if (side == Side::kUs) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.5f}, 0.065f, 8, palette::kUsTank);
    b.Cylinder({0.0f, 0.0f, 1.4f}, {0.0f, 0.0f, 1.52f}, 0.08f, 8, palette::kUsTank);
  } else {
    b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 0.055f, 8, palette::kGerTank);
    b.Box({0.0f, 0.0f, 2.02f}, {0.18f, 0.12f, 0.18f}, palette::kGerTank);
  }
  return b.Take();
}

// ---- aircraft ----

Mesh AircraftBody(Side side) {
  MeshBuilder b;
  const glm::vec4 paint = side == Side::kUs ? palette::kUsTank : palette::kGerTank;
  b.Cylinder({0.0f, 0.0f, -1.3f}, {0.0f, 0.0f, -0.95f}, 0.25f, 10, paint);
  // Tapers toward the tail and rises by 0.06, to the height of the tailplane box that follows.
  b.Frustum({0.0f, 0.0f, -0.95f}, {0.0f, 0.06f, 1.25f}, 0.23f, 0.06f, 10, paint);
  b.Box({0.0f, 0.06f, 1.1f}, {1.1f, 0.04f, 0.3f}, paint);
  b.Wedge({0.0f, 0.3f, 1.1f}, {0.04f, 0.46f, 0.4f}, 1.0f, paint);
  if (side == Side::kUs) {  // straight wing and a bubble canopy
    b.Box({0.0f, -0.08f, -0.35f}, {3.2f, 0.06f, 0.55f}, paint);
    b.Sphere({0.0f, 0.2f, -0.25f}, {0.14f, 0.14f, 0.32f}, 8, 4, palette::kGlass);
    // The wing's top face is at -0.08 + 0.03 = -0.05, where the markings lie.
    for (float x : {-1.1f, 1.1f}) Marking(b, side, {x, -0.05f, -0.35f}, kUp, 0.22f);
  } else {  // cranked gull wing over fixed, spatted wheels and a long glazed canopy
    for (float sign : {-1.0f, 1.0f}) {
      b.SetPlacement(glm::rotate(glm::mat4(1.0f), glm::radians(-18.0f * sign), glm::vec3(0, 0, 1)));
      // This panel slopes down and outward. Its outer end at (0.7, -0.12) turns to about (0.63,
      // -0.33), close to the outer panel's starting point at (0.66, -0.33). A new angle or length
      // here needs new numbers there.
      b.Box({sign * 0.35f, -0.12f, -0.35f}, {0.7f, 0.06f, 0.6f}, paint);
      b.SetPlacement(glm::translate(glm::mat4(1.0f), {sign * 0.66f, -0.33f, 0.0f}) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(8.0f * sign), glm::vec3(0, 0, 1)));
      b.Box({sign * 0.5f, 0.0f, -0.35f}, {1.0f, 0.05f, 0.5f}, paint);
      // Given in the tilted frame of the outer panel, whose top face is at half of 0.05.
      Marking(b, side, {sign * 0.55f, 0.025f, -0.35f}, kUp, 0.18f);
      // The wheel cover is placed in the aircraft's own frame, so the wing's tilt has to go first.
      b.ResetPlacement();
      b.Sphere({sign * 0.62f, -0.55f, -0.4f}, {0.07f, 0.16f, 0.16f}, 6, 4, paint);
    }
    b.Sphere({0.0f, 0.2f, -0.1f}, {0.13f, 0.13f, 0.5f}, 8, 4, palette::kGlass);
  }
  // At z = 0.55 the fuselage has narrowed to a radius of about 0.114 and its centre has risen to
  // 0.04, so x = 0.13 lies just outside the skin.
  Marking(b, side, {0.13f, 0.04f, 0.55f}, kPlusX, 0.12f);
  Marking(b, side, {-0.13f, 0.04f, 0.55f}, kMinusX, 0.12f);
  return b.Take();
}

// In the propeller's own frame: the spin axis is +y.
Mesh Propeller() {
  MeshBuilder b;
  b.Cone({0.0f, 0.0f, 0.0f}, {0.0f, 0.22f, 0.0f}, 0.11f, 8, palette::kGunMetal);
  for (int i = 0; i < 3; ++i) {
    b.SetPlacement(glm::rotate(glm::mat4(1.0f), glm::radians(120.0f * static_cast<float>(i)),
                               glm::vec3(0, 1, 0)));
    // The blade starts 0.05 from the axis, inside the hub cone, which is about 0.085 wide there,
    // so its root is hidden.
    b.Box({0.3f, 0.05f, 0.0f}, {0.5f, 0.015f, 0.08f}, palette::kBlack);
    b.Box({0.58f, 0.05f, 0.0f}, {0.06f, 0.016f, 0.08f}, palette::kBrass);
  }
  return b.Take();
}

void Char(Model& model) {
  for (ModelPart& part : model.parts) {
    for (Vertex& v : part.mesh.vertices) {
      // Keeps 22 percent of the old colour so that parts still differ: a red of 0.34 becomes 0.17
      // * 0.78 + 0.34 * 0.22, about 0.21.
      const glm::vec3 c = glm::mix(glm::vec3(palette::kBurnt), glm::vec3(v.color), 0.22f);
      v.color = glm::vec4(c, 1.0f);
    }
  }
}

}  // namespace

Model BuildTank(Side side) {
  Model model;
  const int hull = AddPart(model, "Hull", -1, {0.0f, 0.0f, 0.0f}, TankHull(side));
  // The height of the deck plate's top face in TankHull: 1.1 + 0.06 for the US hull and 1.16 +
  // 0.04 for the German one.
  const float ring = side == Side::kUs ? 1.16f : 1.2f;
  const int turret = AddPart(model, "Turret", hull, {0.0f, ring, -0.1f}, TankTurret(side));
  // The offset is relative to the turret. Its z of 0.8 lies just inside the front block, which
  // ends at 0.84 or 0.83, so the gun's rear end does not show.
  AddPart(model, "Barrel", turret, {0.0f, 0.27f, 0.8f}, TankBarrel(side));
  return model;
}

Model BuildAircraft(Side side) {
  Model model;
  const int body = AddPart(model, "Body", -1, {0.0f, 0.0f, 0.0f}, AircraftBody(side));
  // The turn set below is the part's rest rotation. To spin the propeller, multiply a rotation
  // about +y on its right; replacing the rotation would lose the turn toward the nose.
  const int propeller = AddPart(model, "Propeller", body, {0.0f, 0.0f, -1.32f}, Propeller());
  // Its spin axis (+y) points out of the nose (-z).
  model.parts[static_cast<std::size_t>(propeller)].rotation =
      glm::angleAxis(glm::radians(-90.0f), kPlusX);
  return model;
}

Model BuildBomb() {
  MeshBuilder b;
  b.Sphere({0.0f, 0.0f, 0.0f}, {0.1f, 0.26f, 0.1f}, 8, 6, palette::kGunMetal);
  // The tail is on the +y side, so an unrotated bomb hangs nose down.
  b.Frustum({0.0f, 0.18f, 0.0f}, {0.0f, 0.38f, 0.0f}, 0.075f, 0.03f, 8, palette::kGunMetal);
  b.Box({0.0f, 0.34f, 0.0f}, {0.24f, 0.1f, 0.01f}, palette::kGunMetal);
  b.Box({0.0f, 0.34f, 0.0f}, {0.01f, 0.1f, 0.24f}, palette::kGunMetal);
  // The band is 0.002 wider than the body's radius of 0.1; at the same radius it would merge with
  // the surface.
  b.Cylinder({0.0f, -0.05f, 0.0f}, {0.0f, -0.01f, 0.0f}, 0.102f, 8, palette::kBrass);
  Model model;
  AddPart(model, "Body", -1, {0.0f, 0.0f, 0.0f}, b.Take());
  return model;
}

Model BuildTankShell() {
  MeshBuilder b;
  // The case ends at z = 0.05, where the tip begins with the same radius, and the shell points
  // along +z.
  b.Cylinder({0.0f, 0.0f, -0.15f}, {0.0f, 0.0f, 0.05f}, 0.045f, 8, palette::kBrass);
  b.Cone({0.0f, 0.0f, 0.05f}, {0.0f, 0.0f, 0.19f}, 0.045f, 8, palette::kGunMetal);
  Model model;
  AddPart(model, "Body", -1, {0.0f, 0.0f, 0.0f}, b.Take());
  return model;
}

Model BuildTankWreck(Side side) {
  Model model = BuildTank(side);
  Char(model);
  // The turret knocked askew and the gun drooping.
  ModelPart& turret = model.parts[static_cast<std::size_t>(FindPart(model, "Turret"))];
  // The right-hand factor acts first, so the turret tips by 6 degrees about its own z axis and is
  // then swung by 35 degrees about the vertical.
  turret.rotation = glm::angleAxis(glm::radians(35.0f), kUp) *
                    glm::angleAxis(glm::radians(6.0f), glm::vec3(0, 0, 1));
  // The names must match those in BuildTank, because FindPart's -1 would turn into a huge index
  // here. No part may be added while these references are in use, since growing the list can move
  // its elements.
  ModelPart& barrel = model.parts[static_cast<std::size_t>(FindPart(model, "Barrel"))];
  // A positive turn about +x lowers the +z end: the US gun's tip drops by 1.52 * sin(12°), about
  // 0.32.
  barrel.rotation = glm::angleAxis(glm::radians(12.0f), kPlusX);
  return model;
}

}  // namespace fl
