#pragma once
// A unit of the opposing side (walking or standing infantry, tower guard, tank): the twin
// of allyAI. Its health and damage grow with the mission, the difficulty or the survival
// wave; its death pays a reward in a campaign and adds to the score in survival.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class AnimatorComponent;
class AudioSource;
class HealthBarDisplay;
class NavAgent;
class ParticleEffectComponent;
}  // namespace fl
class allyAI;

class enemyAI : public fl::Behaviour {
 public:
  // Where the unit walks with no opponent in sight; the scene object "enemytarget" when the
  // template leaves it empty (a template cannot point into the scene).
  fl::Ref<fl::SceneObject> enemyspawntarget;
  fl::Ref<fl::SceneObject> target;
  int zivoty = 65;
  int damage = 4;
  float bullettimer = 0.2f;
  float dohlednost = 9.0f;
  float rychlost = 1.3f;
  fl::Ref<fl::ParticleEffectComponent> firepart;
  fl::Ref<fl::ParticleEffectComponent> DestroyedTankpart;
  bool otacejse = false;
  fl::Vec3 rotatetarget{0.0f};
  fl::Ref<fl::SceneObject> nearestEnemy;
  float shotdelay = 0.0f;
  fl::Ref<fl::SceneObject> blobshadow;
  fl::Ref<fl::SceneObject> teamdisc;  // goes with the shadow when the unit falls
  bool stojicienemy = false;
  bool tank = false;
  fl::Ref<fl::SceneObject> TankBody;
  int odmena = 40;
  fl::Ref<fl::SceneObject> hpbar;
  fl::Ref<fl::HealthBarDisplay> hpimage;
  fl::Ref<fl::SceneObject> hpGO;
  fl::TemplateRef tankstrela;
  bool StrazNaVezi = false;
  fl::TemplateRef vystrelzvuk;
  fl::Ref<fl::AudioSource> TankMotorSound;
  fl::TemplateRef TankDestroySOUND;
  fl::Ref<fl::NavAgent> _SurvivalTankAgent;  // moves a tank in survival mode
  bool _ActiveDamageBonus = true;

  void FirstFrame() override;
  void EveryFrame() override;
  void TriggerEnter(fl::Collider& other) override;
  void Tapped() override;

  void TakeDamage(int dmg);

  static void Register(fl::TypeTable& table);

 private:
  void FindClosestEnemy();
  void StartSearch();
  void SetUpStrength();
  void PayReward();
  void Die();
  // Turns the body, or picks another fall, so it lies clear of the tanks beside it.
  void LayBody();
  fl::Quat FacingTarget() const;

  fl::Ref<fl::NavAgent> nm;
  fl::Ref<fl::AnimatorComponent> myanimator;
  fl::Ref<allyAI> targetEnemy;
  float shottimer = 0.0f;
  bool dead = false;
  bool shotdelayed = false;
  int deadindex = 1;
  fl::Quat postFacing{1.0f, 0.0f, 0.0f, 0.0f};  // as placed: a tower guard's is square to its deck
  bool tankpaused = false;
  int maxzivoty = 0;
  bool zobrazhealthbar = false;
  bool impactanim = false;
  float impactanimtime = 0.0f;
  fl::Vec3 bloodPos{0.0f, 0.4f, 0.0f};
  fl::TemplateRef hitPart;  // with blood on
  fl::TemplateRef hitPuff;  // with blood off
};
