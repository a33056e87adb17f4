#pragma once
// A unit of the player's side (infantry, tank or survival building): walks toward the
// enemy's end, looks for the closest enemy twice a second, halts to turn and shoot it,
// holds near flags until a march order, heals or encourages its neighbours, reacts to
// explosions and dies with a fixed sequence of effects.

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
class NavObstacle;
class ParticleEffectComponent;
class SpriteRenderer;
}  // namespace fl
class enemyAI;
class SurvivalBuilding;

class allyAI : public fl::Behaviour {
 public:
  fl::Ref<fl::AnimatorComponent> myanimator;
  // Where the unit walks with no enemy in sight; the scene object "allytarget" when the
  // template leaves it empty (a template cannot point into the scene).
  fl::Ref<fl::SceneObject> enemyspawntarget;
  fl::Ref<fl::SceneObject> target;
  int zivoty = 65;
  int damage = 4;
  float bullettimer = 0.2f;
  float shotdelay = 0.0f;
  float dohlednost = 9.0f;
  float rychlost = 1.3f;
  fl::Ref<fl::ParticleEffectComponent> firepart;
  fl::Ref<fl::ParticleEffectComponent> DestroyedTankpart;
  bool stojim = false;
  bool otacejse = false;
  fl::Vec3 rotatetarget{0.0f};
  fl::Ref<fl::SceneObject> nearestEnemy;
  fl::Ref<fl::SceneObject> blobshadow;
  fl::Ref<fl::SceneObject> teamdisc;  // goes with the shadow when the unit falls
  fl::Ref<fl::SceneObject> hpbar;
  fl::Ref<fl::HealthBarDisplay> hpimage;
  fl::Ref<fl::SceneObject> hpGO;
  bool tank = false;
  fl::Ref<fl::SceneObject> TankBody;
  fl::TemplateRef tankstrela;
  fl::Ref<fl::NavObstacle> nmobstacle;
  bool medic = false;
  fl::TemplateRef healGO;
  fl::TemplateRef commandbuffGO;
  bool commander = false;
  fl::TemplateRef healparticle;
  fl::TemplateRef vystrelzvuk;
  fl::Ref<fl::AudioSource> TankMotorSound;
  fl::Ref<fl::ParticleEffectComponent> RampagePart;
  fl::TemplateRef flagtapUSSOUND;
  fl::TemplateRef flagtapGERSOUND;
  fl::TemplateRef TankDestroySOUND;
  fl::Ref<fl::SceneObject> underlayGO;
  fl::Ref<fl::SceneObject> underlayGO2;
  bool _IsBuilding = false;
  bool _SurvivalCanBeWoundedByExplosion = false;

  void FirstFrame() override;
  void EveryFrame() override;
  void TriggerEnter(fl::Collider& other) override;
  void TriggerExit(fl::Collider& other) override;
  void Tapped() override;

  void TakeDamage(int dmg);
  void SetHealth(int pHealth);

  static void Register(fl::TypeTable& table);

 private:
  void FindClosestEnemy();
  void StartSearch();
  void SetMarkerAlpha(float alpha);
  void Heal();
  void Die();
  // Turns the body, or picks another fall, so it lies clear of the tanks beside it.
  void LayBody();
  fl::Quat FacingTarget() const;

  fl::Ref<fl::NavAgent> nm;
  fl::Ref<enemyAI> targetEnemy;
  float shottimer = 0.0f;
  bool dead = false;
  float settimer = 0.0f;
  float staytimer = 1.0f;
  bool shotdelayed = false;
  int deadindex = 1;
  int maxzivoty = 0;
  bool zobrazhealthbar = false;
  bool impactanim = false;
  float impactanimtime = 0.0f;
  bool tankpaused = false;
  float healtimer = 0.0f;
  bool alreadybuffed = false;
  fl::Ref<fl::SpriteRenderer> underRend;
  fl::Ref<fl::SpriteRenderer> underRend2;
  float underRendAlpha = 0.0f;
  fl::Vec3 bloodPos{0.0f, 0.4f, 0.0f};
  fl::TemplateRef hitPart;  // with blood on
  fl::TemplateRef hitPuff;  // with blood off
  fl::Ref<SurvivalBuilding> _SurvivalBuilding;
};
