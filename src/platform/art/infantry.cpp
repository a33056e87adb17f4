/*
 * Turns a side and a kind of soldier into a tree of jointed meshes, built from scratch on each
 * call. BuildInfantry picks one colour set for the side and hands it to the body and head
 * functions, while the weapons read the palette themselves. A part is modelled around its own
 * pivot in a MeshBuilder of its own, so the offsets passed to AddPart are measured from the
 * parent's pivot and have to agree with the sizes used here. The kind decides the weapon and what
 * is worn; the side decides colours, helmet and the look of the automatic weapons.
 */
#include "platform/art/infantry.h"

#include "platform/art/insignia.h"
#include "platform/art/mesh_builder.h"
#include "platform/art/model_parts.h"
#include "platform/art/palette.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fl {
namespace {

struct Kit {
  // KitOf fills these by position. They all share one type, so reordering them without reordering
  // both of its lists would swap colours with no compile error.
  glm::vec4 tunic, trousers, helmet, belt, boots, shins, gear;
};

Kit KitOf(Side side) {
  if (side == Side::kUs) {
    return {palette::kUsKhaki, palette::kUsOlive,   palette::kUsOlive, palette::kUsWebbing,
            palette::kUsBoots, palette::kUsWebbing, palette::kUsOlive};
  }
  // Taken for any side other than kUs. Shins and boots share the leather colour here, so they look
  // like one high boot, while the US list gives the shins the belt's webbing colour.
  return {palette::kGerFieldGrey, palette::kGerTrousers, palette::kGerHelmet,  palette::kGerLeather,
          palette::kGerLeather,   palette::kGerLeather,  palette::kGerTrousers};
}

// Follows from the leg: the hip joint lies 0.05 below this and the sole 0.90 below the joint, so
// 0.95 - 0.05 - 0.90 puts the feet at y = 0. A change to the leg's length has to be matched here.
constexpr float kHipHeight = 0.95f;
constexpr float kHeadCenter = 0.15f;  // above the neck pivot
// Sets both the length of the sleeve and the offset of the forearm's pivot, so the two meet at the
// elbow whatever the value.
constexpr float kUpperArm = 0.3f;     // shoulder to elbow
// Places the hand and also the weapon's origin, which keeps the grip in the hand.
constexpr float kForearm = 0.28f;     // elbow to the middle of the hand

// ---- weapons: grip at the origin, muzzle along +z ----

Mesh Rifle(bool scoped) {
  MeshBuilder b;
  // The wooden body ends at z = 0.05 + 0.36 = 0.41, so 0.37 of barrel shows in front of it, or
  // 0.54 on the scoped rifle.
  const float muzzle = scoped ? 0.95f : 0.78f;
  b.Box({0.0f, 0.0f, 0.05f}, {0.05f, 0.07f, 0.72f}, palette::kWood);
  b.Box({0.0f, -0.03f, -0.33f}, {0.05f, 0.12f, 0.14f}, palette::kWood);
  b.Box({0.0f, 0.045f, 0.08f}, {0.04f, 0.04f, 0.22f}, palette::kGunMetal);
  b.Cylinder({0.0f, 0.035f, 0.3f}, {0.0f, 0.035f, muzzle}, 0.014f, 5, palette::kGunMetal);
  if (scoped) {
    b.Cylinder({0.0f, 0.11f, -0.05f}, {0.0f, 0.11f, 0.28f}, 0.022f, 6, palette::kBlack);
    b.Cylinder({0.0f, 0.11f, 0.24f}, {0.0f, 0.11f, 0.32f}, 0.032f, 6, palette::kBlack);
    // Mount joining scope and receiver: it spans y 0.055 to 0.105, while the receiver ends at
    // 0.065 and the tube starts at 0.088.
    b.Box({0.0f, 0.08f, 0.1f}, {0.02f, 0.05f, 0.03f}, palette::kGunMetal);
  }
  return b.Take();
}

Mesh SubmachineGun(Side side) {
  MeshBuilder b;
  b.Box({0.0f, 0.04f, 0.1f}, {0.06f, 0.07f, 0.34f}, palette::kGunMetal);
  b.Cylinder({0.0f, 0.04f, 0.27f}, {0.0f, 0.04f, 0.5f}, 0.017f, 5, palette::kGunMetal);
  if (side == Side::kUs) {  // wooden stock and a drum magazine
    b.Box({0.0f, 0.0f, -0.2f}, {0.05f, 0.09f, 0.26f}, palette::kWood);
    b.Box({0.0f, -0.04f, 0.22f}, {0.04f, 0.09f, 0.05f}, palette::kWood);
    b.Cylinder({-0.03f, -0.05f, 0.08f}, {0.03f, -0.05f, 0.08f}, 0.065f, 8, palette::kGunMetal);
  } else {  // folding metal stock and a long straight magazine
    b.Box({0.0f, 0.02f, -0.17f}, {0.02f, 0.02f, 0.24f}, palette::kGunMetal);
    b.Box({0.0f, -0.03f, -0.3f}, {0.03f, 0.08f, 0.02f}, palette::kGunMetal);
    b.Box({0.0f, -0.1f, 0.12f}, {0.03f, 0.2f, 0.04f}, palette::kGunMetal);
  }
  b.Box({0.0f, -0.03f, 0.0f}, {0.035f, 0.08f, 0.04f}, palette::kWood);
  return b.Take();
}

Mesh MachineGun(Side side) {
  MeshBuilder b;
  b.Box({0.0f, 0.04f, 0.1f}, {0.07f, 0.09f, 0.4f}, palette::kGunMetal);
  b.Box({0.0f, 0.0f, -0.22f}, {0.05f, 0.1f, 0.26f},
        side == Side::kUs ? palette::kWood : palette::kGerLeather);
  b.Cylinder({0.0f, 0.05f, 0.3f}, {0.0f, 0.05f, 0.86f}, 0.032f, 6, palette::kGunMetal);
  b.Cone({0.0f, 0.05f, 0.86f}, {0.0f, 0.05f, 0.95f}, 0.03f, 6, palette::kGunMetal);
  // Bipod folded down toward the ground ahead of the gun.
  b.Cylinder({0.0f, 0.03f, 0.74f}, {0.1f, -0.22f, 0.8f}, 0.011f, 4, palette::kGunMetal);
  b.Cylinder({0.0f, 0.03f, 0.74f}, {-0.1f, -0.22f, 0.8f}, 0.011f, 4, palette::kGunMetal);
  if (side == Side::kUs) {
    b.Box({0.0f, -0.06f, 0.12f}, {0.05f, 0.12f, 0.09f}, palette::kGunMetal);
  } else {
    // The drum hangs on the -x side with its axis across the gun, where the US gun has a box
    // underneath.
    b.Cylinder({-0.1f, 0.0f, 0.1f}, {-0.04f, 0.0f, 0.1f}, 0.07f, 8, palette::kGunMetal);
  }
  b.Box({0.0f, -0.04f, 0.0f}, {0.035f, 0.09f, 0.04f}, palette::kGunMetal);
  return b.Take();
}

Mesh Pistol() {
  MeshBuilder b;
  b.Box({0.0f, -0.03f, 0.0f}, {0.03f, 0.09f, 0.04f}, palette::kGunMetal);
  b.Box({0.0f, 0.025f, 0.05f}, {0.032f, 0.04f, 0.17f}, palette::kGunMetal);
  return b.Take();
}

// Takes the weapon's place in the medic's hand and so keeps the same frame: the handle is at the
// origin and the case hangs below it, from y = -0.01 to -0.17. It is the same for both sides.
Mesh MedicKit() {
  MeshBuilder b;
  b.Box({0.0f, -0.09f, 0.05f}, {0.09f, 0.16f, 0.22f}, palette::kUsWebbing);
  b.Box({0.0f, 0.0f, 0.05f}, {0.02f, 0.04f, 0.12f}, palette::kGerLeather);
  // The case is 0.09 wide, so x = 0.045 and -0.045 are exactly its side faces; AddRedCross lifts
  // the marking off them itself.
  AddRedCross(b, {0.045f, -0.09f, 0.05f}, {1.0f, 0.0f, 0.0f}, 0.045f);
  AddRedCross(b, {-0.045f, -0.09f, 0.05f}, {-1.0f, 0.0f, 0.0f}, 0.045f);
  return b.Take();
}

Mesh WeaponFor(Side side, InfantryKind kind) {
  switch (kind) {
    case InfantryKind::kRifleman:
      return Rifle(false);
    case InfantryKind::kSniper:
      return Rifle(true);
    case InfantryKind::kSubmachineGunner:
    case InfantryKind::kSergeant:
      return SubmachineGun(side);
    case InfantryKind::kMachineGunner:
      return MachineGun(side);
    case InfantryKind::kOfficer:
      return Pistol();
    case InfantryKind::kMedic:
      return MedicKit();
  }
  // The switch names each enumerator and has no default, so only a value outside the enum gets
  // here; it is given the plain rifle.
  return Rifle(false);
}

// ---- headgear, built around the head part's origin (the neck pivot) ----

void UsHelmet(MeshBuilder& b, const Kit& kit, bool medic) {
  const float y = kHeadCenter + 0.02f;
  b.Dome({0.0f, y, 0.0f}, {0.145f, 0.118f, 0.155f}, 10, 3, kit.helmet);
  b.OpenTube({0.0f, y + 0.005f, 0.0f}, {0.0f, y - 0.015f, 0.0f}, 0.152f, 0.165f, 10, kit.helmet);
  // The star is flat and the shell curves, so it has to stand clear at its lowest points. Those
  // lie about 0.01 above y, where the shell is about 0.1445 wide, and the lifted star is at 0.143
  // + 0.004 = 0.147.
  AddStar(b, {0.143f, y + 0.05f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.05f);
  AddStar(b, {-0.143f, y + 0.05f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 0.05f);
  if (medic) AddRedCross(b, {0.0f, y + 0.06f, 0.14f}, {0.0f, 0.35f, 1.0f}, 0.03f);
}

// Coal-scuttle shape: a smaller crown over a skirt that flares out and down, tipped back so
// it sits low over the neck.
void GermanHelmet(MeshBuilder& b, const Kit& kit, bool medic) {
  // This must be a copy: placement() returns a reference to the matrix that SetPlacement is about
  // to overwrite, and the last line needs the old value.
  const glm::mat4 surface = b.placement();
  const glm::vec3 pivot(0.0f, kHeadCenter + 0.03f, 0.0f);
  // Moves to the pivot first, then tilts about it. Turning by -12 degrees about x raises +z, so
  // the front edge at z = 0.145 goes up by about 0.03 and the back edge drops as much.
  b.SetPlacement(surface * glm::translate(glm::mat4(1.0f), pivot) *
                 glm::rotate(glm::mat4(1.0f), glm::radians(-12.0f), glm::vec3(1, 0, 0)));
  b.Dome({0.0f, 0.0f, 0.0f}, {0.132f, 0.115f, 0.142f}, 10, 3, kit.helmet);
  b.OpenTube({0.0f, 0.004f, 0.0f}, {0.0f, -0.085f, 0.0f}, 0.136f, 0.185f, 10, kit.helmet);
  b.Box({0.0f, -0.012f, 0.0f}, {0.27f, 0.02f, 0.29f}, kit.helmet);
  if (medic) AddRedCross(b, {0.0f, 0.05f, 0.125f}, {0.0f, 0.4f, 1.0f}, 0.028f);
  b.SetPlacement(surface);
}

void OfficerCap(MeshBuilder& b, Side side, const Kit& kit) {
  const float y = kHeadCenter + 0.05f;
  const glm::vec4 visor = side == Side::kUs ? palette::kUsBoots : palette::kBlack;
  b.Cylinder({0.0f, y, 0.0f}, {0.0f, y + 0.05f, 0.0f}, 0.118f, 10, kit.trousers);
  b.Frustum({0.0f, y + 0.05f, 0.0f}, {0.0f, y + 0.1f, -0.01f}, 0.118f, 0.15f, 10,
            side == Side::kUs ? palette::kUsOlive : palette::kGerFieldGrey);
  b.Box({0.0f, y - 0.005f, 0.13f}, {0.2f, 0.014f, 0.09f}, visor);
  if (side == Side::kGerman) {  // raised front of the crown and a silver cord
    // A ridge of 0.2 puts the peak 0.2 * 0.08 = 0.016 in front of the wedge's back edge: steep
    // behind, a long slope toward the visor.
    b.Wedge({0.0f, y + 0.11f, 0.08f}, {0.2f, 0.06f, 0.08f}, 0.2f, palette::kGerFieldGrey);
    b.Box({0.0f, y + 0.02f, 0.12f}, {0.18f, 0.012f, 0.01f}, palette::kWhite);
  } else {
    b.Cylinder({0.0f, y + 0.06f, 0.142f}, {0.0f, y + 0.06f, 0.152f}, 0.022f, 6, palette::kBrass);
  }
}

void SniperFoliage(MeshBuilder& b) {
  // The cones start inside the crown, so their flat bases stay hidden: y is 0.25 here, and the US
  // shell peaks at 0.288. Scaling x by 1.4 at the tips fans the outer two apart.
  const float y = kHeadCenter + 0.1f;
  for (float x : {-0.08f, 0.0f, 0.08f}) {
    b.Cone({x, y, -0.02f}, {x * 1.4f, y + 0.12f, -0.05f}, 0.04f, 4, palette::kLeaf);
  }
}

Mesh Head(Side side, InfantryKind kind, const Kit& kit) {
  MeshBuilder b;
  b.Cylinder({0.0f, -0.01f, 0.0f}, {0.0f, 0.07f, 0.0f}, 0.055f, 6, palette::kSkin);
  b.Sphere({0.0f, kHeadCenter, 0.0f}, {0.105f, 0.115f, 0.11f}, 8, 6, palette::kSkin);
  b.Box({0.04f, kHeadCenter + 0.01f, 0.1f}, {0.025f, 0.02f, 0.02f}, palette::kEyes);
  b.Box({-0.04f, kHeadCenter + 0.01f, 0.1f}, {0.025f, 0.02f, 0.02f}, palette::kEyes);
  b.Box({0.0f, kHeadCenter - 0.02f, 0.11f}, {0.025f, 0.04f, 0.03f}, palette::kSkin);
  const bool medic = kind == InfantryKind::kMedic;
  // Tested before the side, because officers of both sides wear a cap in place of the helmet.
  if (kind == InfantryKind::kOfficer) {
    OfficerCap(b, side, kit);
  } else if (side == Side::kUs) {
    UsHelmet(b, kit, medic);
  } else {
    GermanHelmet(b, kit, medic);
  }
  if (kind == InfantryKind::kSniper) SniperFoliage(b);
  return b.Take();
}

// ---- body ----

Mesh Hips(InfantryKind kind, const Kit& kit) {
  MeshBuilder b;
  b.Box({0.0f, 0.0f, 0.0f}, {0.34f, 0.18f, 0.22f}, kit.trousers);
  b.Box({0.0f, 0.08f, 0.0f}, {0.36f, 0.05f, 0.24f}, kit.belt);
  // Riflemen and snipers fall to the default and wear just the belt.
  switch (kind) {
    case InfantryKind::kSubmachineGunner:
    case InfantryKind::kSergeant:
      for (float x : {-0.1f, 0.0f, 0.1f}) {
        b.Box({x, 0.05f, 0.13f}, {0.07f, 0.1f, 0.04f}, kit.gear);
      }
      break;
    case InfantryKind::kMachineGunner:
      b.Box({-0.23f, -0.02f, 0.0f}, {0.09f, 0.15f, 0.2f}, kit.gear);
      break;
    case InfantryKind::kOfficer:
      b.Box({0.2f, 0.0f, 0.04f}, {0.05f, 0.12f, 0.09f}, palette::kUsBoots);
      break;
    case InfantryKind::kMedic:
      b.Box({-0.22f, -0.04f, 0.02f}, {0.1f, 0.17f, 0.2f}, palette::kWhite);
      // The bag's outer face is at x = -0.22 - 0.05 = -0.27.
      AddRedCross(b, {-0.27f, -0.04f, 0.02f}, {-1.0f, 0.0f, 0.0f}, 0.045f);
      break;
    default:
      break;
  }
  return b.Take();
}

Mesh Torso(InfantryKind kind, const Kit& kit) {
  MeshBuilder b;
  // Runs from the part's origin up to y = 0.48. The head pivots at 0.49 and its neck starts 0.01
  // below that, so the two meet without a gap.
  b.Box({0.0f, 0.24f, 0.0f}, {0.4f, 0.48f, 0.23f}, kit.tunic);
  b.Box({0.0f, 0.47f, 0.0f}, {0.2f, 0.05f, 0.17f}, kit.tunic);  // collar
  // Braces of the webbing over the chest.
  b.Box({0.1f, 0.26f, 0.118f}, {0.04f, 0.44f, 0.01f}, kit.belt);
  b.Box({-0.1f, 0.26f, 0.118f}, {0.04f, 0.44f, 0.01f}, kit.belt);
  if (kind == InfantryKind::kOfficer) {
    b.Cylinder({0.04f, 0.3f, 0.12f}, {0.04f, 0.3f, 0.2f}, 0.025f, 6, palette::kBlack);
    b.Cylinder({-0.04f, 0.3f, 0.12f}, {-0.04f, 0.3f, 0.2f}, 0.025f, 6, palette::kBlack);
  } else {
    // The pack's near face, -0.165 + 0.05 = -0.115, lies flat against the back of the torso.
    b.Box({0.0f, 0.27f, -0.165f}, {0.3f, 0.3f, 0.1f}, kit.gear);  // pack
  }
  return b.Take();
}

// Upper arm from the shoulder to the elbow; the forearm is a part of its own so poses can bend
// the elbow and bring both hands to the weapon.
Mesh UpperArm(InfantryKind kind, const Kit& kit, float outward) {
  MeshBuilder b;
  b.Sphere({0.0f, 0.0f, 0.0f}, glm::vec3(0.075f), 6, 4, kit.tunic);
  b.Cylinder({0.0f, 0.02f, 0.0f}, {0.0f, -kUpperArm, 0.0f}, 0.066f, 6, kit.tunic);
  // outward is -1 for the left arm and 1 for the right, which keeps markings on the side facing
  // away from the body.
  const glm::vec3 side(outward, 0.0f, 0.0f);
  if (kind == InfantryKind::kMedic) {
    // Slightly wider than the 0.066 sleeve, so the band covers it instead of sharing its surface.
    b.Cylinder({0.0f, -0.09f, 0.0f}, {0.0f, -0.19f, 0.0f}, 0.072f, 8, palette::kWhite);
    AddRedCross(b, {outward * 0.072f, -0.14f, 0.0f}, side, 0.03f);
  }
  if (kind == InfantryKind::kSergeant) {
    for (int i = 0; i < 3; ++i) {
      b.Box({outward * 0.066f, -0.08f - 0.035f * static_cast<float>(i), 0.0f},
            {0.01f, 0.018f, 0.09f}, palette::kBrass);
    }
  }
  return b.Take();
}

Mesh Forearm(const Kit& kit) {
  MeshBuilder b;
  b.Sphere({0.0f, 0.0f, 0.0f}, glm::vec3(0.062f), 6, 4, kit.tunic);
  b.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, -0.24f, 0.0f}, 0.058f, 6, kit.tunic);
  // The hand reaches back up to 0.28 - 0.05 = 0.23 and the sleeve ends at 0.24, so the wrist stays
  // closed.
  b.Sphere({0.0f, -kForearm, 0.0f}, glm::vec3(0.05f), 6, 4, palette::kSkin);
  return b.Take();
}

// One shape serves both legs, as it is symmetric in x. Thigh, shin and boot follow each other down
// to -0.44, -0.78 and -0.90, and the boot is shifted toward +z for the toes.
Mesh Leg(const Kit& kit) {
  MeshBuilder b;
  b.Box({0.0f, -0.22f, 0.0f}, {0.15f, 0.44f, 0.17f}, kit.trousers);
  b.Box({0.0f, -0.6f, 0.0f}, {0.135f, 0.36f, 0.155f}, kit.shins);
  b.Box({0.0f, -0.84f, 0.04f}, {0.14f, 0.12f, 0.26f}, kit.boots);
  return b.Take();
}

}  // namespace

Model BuildInfantry(Side side, InfantryKind kind) {
  const Kit kit = KitOf(side);
  Model model;
  // The returned number is what the children pass as their parent, so a part has to be added
  // before the parts that hang from it, and the hips come first as the root.
  const int hips = AddPart(model, "Hips", -1, {0.0f, kHipHeight, 0.0f}, Hips(kind, kit));
  // 0.09 is half the height of the hip box, so the torso stands on top of it.
  const int torso = AddPart(model, "Torso", hips, {0.0f, 0.09f, 0.0f}, Torso(kind, kit));
  AddPart(model, "Head", torso, {0.0f, 0.49f, 0.0f}, Head(side, kind, kit));
  const int armL =
      AddPart(model, "ArmL", torso, {-0.255f, 0.43f, 0.0f}, UpperArm(kind, kit, -1.0f));
  const int armR = AddPart(model, "ArmR", torso, {0.255f, 0.43f, 0.0f}, UpperArm(kind, kit, 1.0f));
  AddPart(model, "ForearmL", armL, {0.0f, -kUpperArm, 0.0f}, Forearm(kit));
  const int forearmR = AddPart(model, "ForearmR", armR, {0.0f, -kUpperArm, 0.0f}, Forearm(kit));
  AddPart(model, "LegL", hips, {-0.095f, -0.05f, 0.0f}, Leg(kit));
  AddPart(model, "LegR", hips, {0.095f, -0.05f, 0.0f}, Leg(kit));
  AddPart(model, "Weapon", forearmR, {0.0f, -kForearm, 0.03f}, WeaponFor(side, kind));
  return model;
}

}  // namespace fl
