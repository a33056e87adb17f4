// Poses every soldier model with its animations and checks what a player sees: the weapon
// aimed ahead in both hands, and bodies that end on the ground and sink before removal.
#include "platform/anim/animation_set_parser.h"
#include "platform/anim/animator.h"
#include "platform/art/infantry.h"
#include "platform/art/model_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace fl {
namespace {

// One row ties a soldier model to the animation controller that drives it and to the weapon
// measurements the aim test needs.
struct Kind {
  InfantryKind kind;
  const char* controller;
  float muzzle;  // length of the weapon ahead of the grip
  bool two_hands;
};

// The submachine gunner and the sergeant share a controller, so a failure labelled soldier_smg can
// come from either row.
const Kind kKinds[] = {
    {InfantryKind::kRifleman, "soldier", 0.78f, true},
    {InfantryKind::kSubmachineGunner, "soldier_smg", 0.5f, true},
    {InfantryKind::kSergeant, "soldier_smg", 0.5f, true},
    {InfantryKind::kSniper, "soldier_sniper", 0.95f, true},
    {InfantryKind::kMachineGunner, "soldier_mg", 0.95f, true},
    {InfantryKind::kOfficer, "soldier_pistol", 0.17f, false},
};

// The animation file is parsed once and shared by the soldiers of both tests. If it does not load,
// the parser's error is reported and an empty set takes its place.
std::shared_ptr<const AnimationSet> Soldier() {
  static const auto set = [] {
    AnimationSetParser parser;
    auto loaded =
        parser.Load(std::filesystem::path(FL_SOURCE_DIR) / "data/animations/soldier.json");
    EXPECT_TRUE(loaded) << parser.error();
    return std::make_shared<const AnimationSet>(loaded.value_or(AnimationSet{}));
  }();
  return set;
}

// Holds the unposed model beside its animator. At() applies the current pose to a fresh copy, so
// one query never builds on the pose of another.
class PosedSoldier {
 public:
  PosedSoldier(Side side, const Kind& kind)
      : model_(BuildInfantry(side, kind.kind)),
        animator_(Animator::Create(Soldier(), kind.controller).value()) {
    // The rest pose is taken from the model's own parts, keyed by part name, the same names At()
    // later asks the animator for.
    NamedPose rest;
    for (const ModelPart& part : model_.parts) {
      rest[part.name] = {part.position, part.rotation, part.scale};
    }
    animator_.SetRestPose(rest);
  }

  Animator& animator() { return animator_; }

  // Advances in whole steps of 0.05 s, so a time between steps is rounded up: Play(0.12f) takes
  // three steps and moves on 0.15 s.
  void Play(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) animator_.Advance(0.05f);
  }

  // Model-space matrix of the part in the current pose.
  glm::mat4 At(const char* part) {
    Model posed = model_;
    // A part for which the animator has no pose keeps the transform it was built with.
    for (ModelPart& p : posed.parts) {
      if (const auto posed_part = animator_.PartPose(p.name)) {
        p.position = posed_part->position;
        p.rotation = posed_part->rotation;
        p.scale = posed_part->scale;
      }
    }
    // Kept for PosedBounds(), which measures the whole model in this pose.
    posed_ = posed;
    // The index is used unchecked, so the name must belong to a part of the model.
    return PartMatrices(posed)[static_cast<std::size_t>(FindPart(posed, part))];
  }

  Bounds PosedBounds() {
    // Called for its side effect of refreshing posed_; the matrix itself is dropped.
    At("Hips");
    return ModelBounds(posed_);
  }

 private:
  Model model_;
  Model posed_;
  Animator animator_;
};

glm::vec3 Point(const glm::mat4& m, glm::vec3 p) {
  return glm::vec3(m * glm::vec4(p, 1.0f));
}

// Projects p on the line through a and b, then clamps to the ends. For a = (0,0,0), b = (0,0,2)
// and p = (1,0,3), t is 6/4, clamped to 1, and the distance is about 1.41. The ends must differ,
// or the division is by zero.
float DistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  const glm::vec3 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

TEST(SoldierPosesTest, AimedWeaponPointsAheadInTheHandsThroughTheRecoil) {
  for (Side side : {Side::kUs, Side::kGerman}) {
    for (const Kind& kind : kKinds) {
      PosedSoldier soldier(side, kind);
      soldier.animator().SetBool("shooting", true);
      soldier.Play(0.5f);  // past the blend into the aim
      // Twelve samples 0.05 s apart follow the weapon through about half a second of firing, not
      // just one still pose.
      for (int frame = 0; frame < 12; ++frame) {
        const std::string label = std::string(kind.controller) + " frame " + std::to_string(frame);
        const glm::mat4 weapon = soldier.At("Weapon");
        const glm::vec3 grip = Point(weapon, {0.0f, 0.0f, 0.0f});
        const glm::vec3 muzzle = Point(weapon, {0.0f, 0.0f, kind.muzzle});
        const glm::vec3 ahead = glm::normalize(muzzle - grip);
        // A z of 0.95 in a unit vector allows about 18 degrees away from straight ahead.
        EXPECT_GT(ahead.z, 0.95f) << label << " muzzle points elsewhere";
        EXPECT_GT(muzzle.z, grip.z + 0.1f) << label;
        // Above the ground and no higher than the eyes.
        EXPECT_GT(muzzle.y, 0.2f) << label;
        EXPECT_LT(muzzle.y, 1.7f) << label;
        // The point 0.28 down the forearm from its pivot stands for the hand, on both arms.
        const glm::vec3 right = Point(soldier.At("ForearmR"), {0.0f, -0.28f, 0.0f});
        EXPECT_LT(glm::distance(right, grip), 0.06f) << label;
        if (kind.two_hands) {
          const glm::vec3 left = Point(soldier.At("ForearmL"), {0.0f, -0.28f, 0.0f});
          // The left hand may hold the weapon anywhere between grip and muzzle, so it is measured
          // against the whole length.
          EXPECT_LT(DistanceToSegment(left, grip, muzzle), 0.1f) << label << " left hand off";
        }
        soldier.Play(0.05f);
      }
    }
  }
}

TEST(SoldierPosesTest, EveryDeathEndsOnTheGroundAwayFromTheFoeAndSinksBeforeRemoval) {
  for (const Kind& kind : kKinds) {
    for (int index = 1; index <= 4; ++index) {
      const std::string label = std::string(kind.controller) + " death " + std::to_string(index);
      PosedSoldier soldier(Side::kUs, kind);
      soldier.animator().SetBool("shooting", true);
      soldier.Play(0.5f);
      // Both parameters are set before time moves on, so the index is already in place when the
      // animator first sees the soldier dead.
      soldier.animator().SetInt("deathindex", index);
      soldier.animator().SetBool("dead", true);
      soldier.Play(3.0f);
      const Bounds lying = soldier.PosedBounds();
      EXPECT_LT(lying.max.y, 0.7f) << label << " still upright";
      EXPECT_GT(lying.min.y, -0.12f) << label << " through the ground";
      // The soldier faced +z; the head lands behind or beside where he stood.
      const glm::vec3 head = Point(soldier.At("Head"), {0.0f, 0.15f, 0.0f});
      EXPECT_LT(head.z, 0.3f) << label << " fell toward what it faced";
      EXPECT_LT(head.y, 0.45f) << label;
      soldier.Play(11.9f);  // 14.9 s after death, just before the body is removed
      // The limit applies to the highest point of the whole body, which could still reach 0.7
      // while it was lying.
      EXPECT_LT(soldier.PosedBounds().max.y, 0.15f) << label << " did not sink";
    }
  }
}

}  // namespace
}  // namespace fl
