/*
 * Runs one player-side unit through a loop of searching, halting, firing, holding and dying. A
 * repeating search picks the closest registered enemy and leaves its result in shared state
 * (target, direction, turning flag), which the per-frame update reads to turn the unit and time
 * its shots. Triggers feed in explosions, healing, encouragement, flags and march orders, mostly
 * by changing health or the holding flag, and the next search turns that flag into a speed. The
 * first frame must come before the rest, since it registers the unit, finds its components and
 * fixes the maximum health of mobile units. Damage that uses up the health of a mobile unit leads
 * to a death sequence that ends the behaviour before the body or wreck goes.
 */
#include "battle/allyAI.h"

#include <cmath>
#include <limits>

#include "battle/BodyTurn.h"
#include "battle/GameController.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "battle/unit_timings.h"
#include "platform/components/animator_component.h"
#include "platform/components/audio_source.h"
#include "platform/components/nav_agent.h"
#include "platform/components/nav_obstacle.h"
#include "platform/components/particle_effect_component.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/collider.h"
#include "platform/scene_render/health_bar_display.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/sprite_renderer.h"
#include "state/initscript.h"
#include "survival/SurvivalBuilding.h"

namespace {

// Both periods are in seconds and are measured on healtimer.
constexpr float kBuffPeriod = 3.0f;
constexpr float kHealPeriod = 2.0f;
constexpr int kHealAmount = 5;
constexpr int kBuffDamage = 2;
const fl::Vec3 kHealParticleEuler{-90.0f, 0.0f, 0.0f};

}  // namespace

// Registration comes before the building check, so buildings are in the ally list too. They then
// skip all movement, search and health setup, and EveryFrame leaves them alone.
void allyAI::FirstFrame() {
  if (GameController* gc = GameController::_I.get()) gc->RegistAlly(this);
  if (_IsBuilding) {
    _SurvivalBuilding = object().Get<SurvivalBuilding>();
    return;
  }

  hitPart = fl::TemplateRef{"HitPart"};
  hitPuff = fl::TemplateRef{"HitPuff"};
  if (underlayGO) underRend = underlayGO->Get<fl::SpriteRenderer>();
  if (underlayGO2) underRend2 = underlayGO2->Get<fl::SpriteRenderer>();
  SetMarkerAlpha(underRendAlpha);

  if (!enemyspawntarget) enemyspawntarget = world().Find("allytarget");
  if (!target) target = enemyspawntarget;
  fl::Random& random = world().random();
  if (tank) {
    if (TankBody) {
      nm = TankBody->Get<fl::NavAgent>();
      nmobstacle = TankBody->Get<fl::NavObstacle>();
    }
    // The obstacle stays off while the tank can drive; Die switches it on, when the wreck stays in
    // place.
    if (nmobstacle) nmobstacle->set_enabled(false);
    if (GameController* gc = GameController::_I.get(); gc && TankBody) {
      gc->_BodyFall.AddVehicle(*TankBody);
    }
    if (TankMotorSound) TankMotorSound->SetPlayPosition(random.Range(0.0f, 4.0f));
  } else {
    deadindex = random.Range(1, 5);
    if (myanimator) myanimator->SetInteger("deathindex", deadindex);
    nm = object().Get<fl::NavAgent>();
  }
  // Survival units get no destination, here or in the search.
  if (nm && target && !GameController::InSurvivalMode()) nm->SetDestination(target->position());

  StartSearch();

  // The difficulty is truncated before it is multiplied, so it acts in whole steps of 4 health. A
  // unit with 65 health gets 65 + 15 - 8 = 72 at difficulty 2, and 76 at 1.9. The maximum is taken
  // afterwards, so the unit starts with a full bar.
  zivoty = zivoty + 15 - 4 * static_cast<int>(std::trunc(initscript::playerdifficulty));
  maxzivoty = zivoty;
  if (hpGO) hpimage = hpGO->Get<fl::HealthBarDisplay>();
  if (hpbar) hpbar->SetActive(false);
}

void allyAI::EveryFrame() {
  if (_IsBuilding) return;
  const float dt = fl::Time::Delta();

  // A march order sets the alpha to 1, so the marker fades over about a second. This runs ahead of
  // the pause check and is not held back by the pause flag.
  if (underRendAlpha > 0.0f) {
    underRendAlpha -= dt;
    SetMarkerAlpha(underRendAlpha);
  }

  // Pausing also cancels the repeating search, so each resume path below has to start it again.
  // tankpaused records the pause for soldiers as well as tanks. The early return keeps the aiming,
  // firing and holding timers where they were.
  if (gamecontrols::paused) {
    if (nm) nm->SetSpeed(0.0f);
    tankpaused = true;
    if (!tank && myanimator) myanimator->set_enabled(false);
    CancelInvokes();
    return;
  }

  if (GameController::InSurvivalMode() && !tank && myanimator) myanimator->SetBool("idle", true);

  fl::SceneObject& self = object();
  if (commander) {
    healtimer += dt;
    if (healtimer >= kBuffPeriod) {
      fl::Spawn(commandbuffGO, self.position(), self.rotation());
      healtimer = 0.0f;
    }
  }
  if (medic) {
    healtimer += dt;
    if (healtimer >= kHealPeriod) {
      fl::Spawn(healGO, self.position(), self.rotation());
      healtimer = 0.0f;
    }
  }

  if (tank) {
    if (otacejse) {
      // The step is a share of the remaining turn, so the turret of a slow tank eases in: at dt =
      // 0.02 it covers 2% of what is left, against 16% for a soldier below.
      self.set_rotation(fl::LerpRotation(self.rotation(), FacingTarget(), dt));
      // shotdelay is the aiming time before the first shot. After that shot shotdelayed freezes
      // it, and only bullettimer spaces the following ones. The search resets both when no enemy
      // is in range, but a direct switch to another enemy in range needs no new aiming.
      if (!shotdelayed) shotdelay += dt;
      shottimer += dt;
      if (targetEnemy && shotdelay >= kTankAimTime && shottimer >= bullettimer) {
        if (firepart) firepart->Play();
        fl::Spawn(vystrelzvuk, self.position(), self.rotation());
        // The shell is created at the enemy's own place rather than flying from the tank, and no
        // damage is dealt directly here.
        if (nearestEnemy) {
          fl::Spawn(tankstrela, nearestEnemy->position(), nearestEnemy->rotation());
        }
        shotdelayed = true;
        shottimer = 0.0f;
      }
    }
    // Zero means no countdown is running; TriggerEnter starts it with a small positive value. When
    // it passes staytimer only the holding flag is set, and the next search brings the speed to
    // zero.
    if (settimer > 0.0f) {
      settimer += dt;
      if (settimer > staytimer) {
        settimer = 0.0f;
        stojim = true;
      }
    }
    shottimer += dt;
    // The speed was set to zero by the pause and comes back through the restarted search, which
    // chooses between halting, walking and holding.
    if (tankpaused) {
      tankpaused = false;
      StartSearch();
    }
    return;
  }

  // TakeDamage sets this timer back to zero, so repeated hits prolong the flinch.
  if (impactanim) {
    impactanimtime += dt;
    if (impactanimtime > kImpactTime) {
      impactanim = false;
      impactanimtime = 0.0f;
      if (myanimator) myanimator->SetBool("impact", false);
    }
  }
  if (otacejse) {
    self.set_rotation(fl::SlerpRotation(self.rotation(), FacingTarget(), 8.0f * dt));
    // Soldiers stay upright: only the yaw of the turn is kept.
    self.set_euler_angles({0.0f, self.euler_angles().y, 0.0f});
    if (!shotdelayed) shotdelay += dt;
    shottimer += dt;
    // Unlike the tank's shell, a soldier's shot takes health from the target at once.
    if (targetEnemy && shotdelay >= kInfantryAimTime && shottimer >= bullettimer) {
      if (firepart) firepart->Play();
      targetEnemy->TakeDamage(damage);
      fl::Spawn(vystrelzvuk, self.position(), self.rotation());
      shotdelayed = true;
      shottimer = 0.0f;
    }
  }
  if (settimer > 0.0f) {
    settimer += dt;
    if (settimer > staytimer) {
      settimer = 0.0f;
      stojim = true;
      if (myanimator) myanimator->SetBool("idle", true);
    }
  }
  shottimer += dt;
  // The pause flag, not the animator, says a pause ended: not every soldier has an animator.
  if (tankpaused || (myanimator && !myanimator->enabled())) {
    tankpaused = false;
    // A unit that was holding or shooting also gets its walking speed here; the search started
    // below corrects it.
    if (nm) nm->SetSpeed(rychlost);
    if (myanimator) myanimator->set_enabled(true);
    StartSearch();
  }
}

// Chooses the target and sets the speed. Between two runs the unit keeps turning toward the
// direction found last, even if the enemy has moved.
void allyAI::FindClosestEnemy() {
  // The behaviour is removed only at the end of the frame, so a repeat can still arrive after
  // death.
  if (dead) return;
  GameController* gc = GameController::_I.get();
  const fl::Vec3 own = object().position();

  // Squared distances order the same way; the root is taken only for the winner.
  float best_sq = std::numeric_limits<float>::infinity();
  enemyAI* nearest = gc ? gc->ClosestEnemy(own, best_sq) : nullptr;
  const float best = std::sqrt(best_sq);
  nearestEnemy = nearest ? &nearest->object() : nullptr;
  const bool campaign = !GameController::InSurvivalMode();

  // The limit is inclusive: with a range of 9, a squared distance of 81 still counts as in sight.
  if (nearest && best <= dohlednost) {
    target = &nearest->object();
    targetEnemy = nearest;
    if (!tank && myanimator) myanimator->SetBool("shooting", true);
    rotatetarget = nearest->object().position() - own;
    otacejse = true;
    if (nm) {
      // The offset itself, taken as a world point: the unit halts where it is anyway.
      if (campaign) nm->SetDestination(rotatetarget);
      nm->SetSpeed(kHaltSpeed);
    }
  }
  // targetEnemy is not cleared here, so it is the turning flag that stops the firing. Resetting
  // both shot timers makes the next enemy in range cost the full aiming time again.
  if (!targetEnemy || best > dohlednost) {
    shotdelayed = false;
    otacejse = false;
    shotdelay = 0.0f;
    shottimer = 0.0f;
    if (!tank && myanimator) myanimator->SetBool("shooting", false);
    target = enemyspawntarget;
    if (nm) {
      if (campaign && enemyspawntarget) nm->SetDestination(enemyspawntarget->position());
      nm->SetSpeed(stojim ? 0.0f : rychlost);
    }
  }
  // This comes last so that holding overrides the halt speed set for an enemy in range.
  if (stojim && nm) nm->SetSpeed(0.0f);
}

// The explosion checks stand before the building check because buildings take damage from them
// too; everything after it concerns mobile units.
void allyAI::TriggerEnter(fl::Collider& other) {
  const fl::SceneObject& o = other.object();
  if (GameController::InSurvivalMode() && _SurvivalCanBeWoundedByExplosion && o.HasTag("exploze")) {
    TakeDamage(200);
  }
  if (o.HasTag("enemyexploze")) TakeDamage(500);
  if (_IsBuilding) return;

  fl::SceneObject& self = object();
  if (o.HasTag("allyheal") && !tank && zivoty < maxzivoty) {
    fl::Spawn(healparticle, self.position() + fl::Vec3{0.0f, 0.2f, 0.0f},
              fl::FromEuler(kHealParticleEuler));
    Heal();
  }
  // The flag is set for tanks and commanders as well, though they gain nothing. A soldier gains
  // once only, for example from 4 damage to 6, however many such triggers it meets.
  if (o.HasTag("allybuff") && !alreadybuffed) {
    if (!tank && !commander) {
      if (RampagePart) RampagePart->Play();
      damage += kBuffDamage;
    }
    alreadybuffed = true;
  }
  if (o.HasTag("marsh") && stojim) {
    // The first holding unit to react clears canplaygo, so others reached by the same order give
    // no second sound.
    if (initscript::canplaygo) {
      if (initscript::fraction == 0) fl::Spawn(flagtapUSSOUND, self.position(), self.rotation());
      if (initscript::fraction == 1) fl::Spawn(flagtapGERSOUND, self.position(), self.rotation());
      initscript::canplaygo = false;
      gamecontrols::loadgo = true;
    }
    stojim = false;
    if (!tank && myanimator) myanimator->SetBool("idle", false);
    underRendAlpha = 1.0f;
  }
  if (o.HasTag("flagholder")) {
    staytimer = world().random().Range(1.4f, 1.9f);
    // The value only has to be above zero to start the countdown in EveryFrame. The random limit
    // makes soldiers stop at different depths of the zone.
    settimer = 0.01f;
  }
}

// A unit that leaves while still counting halts at the edge. Once it has halted the countdown is
// zero, so a unit ordered onward walks out without stopping again.
void allyAI::TriggerExit(fl::Collider& other) {
  if (_IsBuilding || !other.object().HasTag("flagholder") || settimer <= 0.0f) return;
  settimer = 0.0f;
  stojim = true;
  if (!tank && myanimator) myanimator->SetBool("idle", true);
}

// Each accepted tap repairs a damaged tank by one healing step, in survival only.
void allyAI::Tapped() {
  if (!GameController::InSurvivalMode() || gamecontrols::paused || !tank || zivoty >= maxzivoty)
    return;
  fl::Random& random = world().random();
  const float dx = random.Range(-1.0f, 1.0f);
  const float dz = random.Range(-1.0f, 1.0f);
  fl::Spawn(healparticle, object().position() + fl::Vec3{dx, 0.0f, dz},
            fl::FromEuler(kHealParticleEuler));
  Heal();
}

void allyAI::TakeDamage(int dmg) {
  // A unit hit again before its removal at the end of the frame is already dead.
  if (dead) return;
  zivoty -= dmg;
  if (_IsBuilding) {
    // The building keeps its own health and falls by itself.
    if (_SurvivalBuilding) _SurvivalBuilding->TakeDamage(dmg);
    return;
  }
  // The casts keep the fraction: 36 of 72 gives 0.5, where integer division would give 0.
  if (hpimage) hpimage->fill = static_cast<float>(zivoty) / static_cast<float>(maxzivoty);

  fl::SceneObject& self = object();
  if (!tank) {
    impactanimtime = 0.0f;
    impactanim = true;
    fl::Spawn(initscript::bloodOn == 1 ? hitPart : hitPuff, self.position() + bloodPos,
              self.rotation());
    if (fl::ModelRenderer* model = self.Get<fl::ModelRenderer>()) model->Flash(kHitFlash);
    if (myanimator) {
      myanimator->SetBool("impact", true);
      myanimator->Play("infantry_take_damage", 1);
    }
  }
  // The bar appears with the first loss of health, and Heal hides it again at full health.
  if (!zobrazhealthbar && zivoty < maxzivoty) {
    zobrazhealthbar = true;
    if (hpbar) hpbar->SetActive(true);
  }
  if (zivoty > 0) return;
  Die();
}

// The order matters: the unit leaves the registry first so that searches no longer return it, and
// the fall is settled before the animator is told of the death.
void allyAI::Die() {
  fl::World& w = world();
  fl::SceneObject& self = object();
  underRendAlpha = 0.0f;
  SetMarkerAlpha(0.0f);
  if (!tank && initscript::bloodOn == 1) {
    const fl::Vec3 p = self.position();
    fl::Spawn(hitPart, p + fl::Vec3{0.0f, 0.8f, 0.0f}, self.rotation());
    fl::Spawn(hitPart, p + bloodPos, self.rotation());
    fl::Spawn(hitPart, p + fl::Vec3{0.0f, 0.1f, 0.0f}, self.rotation());
  }

  if (GameController* gc = GameController::_I.get()) gc->UnRegistAlly(this);
  w.Destroy(hpbar.get());
  dead = true;
  if (nm) {
    nm->SetSpeed(0.0f);
    w.Destroy(nm.get());
  }
  if (GameController::InSurvivalMode() && !tank) w.Destroy(self.Get<fl::BoxCollider>());
  if (tank) {
    if (nmobstacle) nmobstacle->set_enabled(true);
  } else {
    w.Destroy(RampagePart.get());
    w.Destroy(blobshadow.get());
    w.Destroy(teamdisc.get());
  }
  // Without its tag the body is no longer found by lookups that go by tag.
  self.set_tag("Untagged");
  if (!tank) {
    LayBody();
    if (myanimator) myanimator->SetBool("dead", true);
    w.Destroy(&self, kBodyLifetime);
  }
  // Only the behaviour goes now; the object stays as body or wreck for its lifetime. Removal waits
  // for the end of the frame, so the members used below are still there.
  w.Destroy(this);
  if (tank) {
    fl::Spawn(TankDestroySOUND, self.position(), self.rotation());
    w.Destroy(TankMotorSound.get());
    if (DestroyedTankpart) DestroyedTankpart->Play();
    w.Destroy(&self, kWreckLifetime);
    w.Destroy(TankBody.get(), kWreckLifetime);
  }
}

// Without a controller the body keeps its facing and the fall drawn in FirstFrame. Otherwise the
// animator must get the index again, because the chosen fall may differ from the drawn one.
void allyAI::LayBody() {
  GameController* gc = GameController::_I.get();
  if (!gc) return;
  fl::SceneObject& self = object();
  const BodyFall::Fall fall = gc->_BodyFall.Clear(self.position(), self.rotation(), deadindex);
  BodyTurn::Start(self, fall.facing);
  deadindex = fall.deathindex;
  if (myanimator) myanimator->SetInteger("deathindex", deadindex);
}

// The bar is not redrawn. On a mobile unit, a call before FirstFrame still has the difficulty
// adjustment added, while a later one stands as given.
void allyAI::SetHealth(int pHealth) {
  maxzivoty = pHealth;
  zivoty = pHealth;
}

void allyAI::StartSearch() {
  // The search is called by name, so this string must match the operation registered in Register.
  InvokeRepeating("FindClosestEnemy", 0.0f, kSearchPeriod);
}

void allyAI::SetMarkerAlpha(float alpha) {
  for (fl::SpriteRenderer* r : {underRend.get(), underRend2.get()}) {
    if (r) r->color.a = alpha;
  }
}

void allyAI::Heal() {
  zivoty += kHealAmount;
  if (hpimage) hpimage->fill = static_cast<float>(zivoty) / static_cast<float>(maxzivoty);
  // Health is capped after the step: 70 + 5 against a maximum of 72 ends at 72.
  if (zivoty >= maxzivoty) {
    zivoty = maxzivoty;
    zobrazhealthbar = false;
    if (hpbar) hpbar->SetActive(false);
  }
}

// rotatetarget is an offset from the unit to the enemy, not a point, so it serves directly as the
// viewing direction.
fl::Quat allyAI::FacingTarget() const {
  return fl::LookRotation(rotatetarget, fl::kUp);
}

void allyAI::Register(fl::TypeTable& table) {
  table.Type<allyAI>("allyAI")
      .Field("myanimator", &allyAI::myanimator)
      .Field("enemyspawntarget", &allyAI::enemyspawntarget)
      .Field("target", &allyAI::target)
      .Field("zivoty", &allyAI::zivoty)
      .Field("damage", &allyAI::damage)
      .Field("bullettimer", &allyAI::bullettimer)
      .Field("shotdelay", &allyAI::shotdelay)
      .Field("dohlednost", &allyAI::dohlednost)
      .Field("rychlost", &allyAI::rychlost)
      .Field("firepart", &allyAI::firepart)
      .Field("DestroyedTankpart", &allyAI::DestroyedTankpart)
      .Field("stojim", &allyAI::stojim)
      .Field("otacejse", &allyAI::otacejse)
      .Field("rotatetarget", &allyAI::rotatetarget)
      .Field("nearestEnemy", &allyAI::nearestEnemy)
      .Field("blobshadow", &allyAI::blobshadow)
      .Field("teamdisc", &allyAI::teamdisc)
      .Field("hpbar", &allyAI::hpbar)
      .Field("hpimage", &allyAI::hpimage)
      .Field("hpGO", &allyAI::hpGO)
      .Field("tank", &allyAI::tank)
      .Field("TankBody", &allyAI::TankBody)
      .Field("tankstrela", &allyAI::tankstrela)
      .Field("nmobstacle", &allyAI::nmobstacle)
      .Field("medic", &allyAI::medic)
      .Field("healGO", &allyAI::healGO)
      .Field("commandbuffGO", &allyAI::commandbuffGO)
      .Field("commander", &allyAI::commander)
      .Field("healparticle", &allyAI::healparticle)
      .Field("vystrelzvuk", &allyAI::vystrelzvuk)
      .Field("TankMotorSound", &allyAI::TankMotorSound)
      .Field("RampagePart", &allyAI::RampagePart)
      .Field("flagtapUSSOUND", &allyAI::flagtapUSSOUND)
      .Field("flagtapGERSOUND", &allyAI::flagtapGERSOUND)
      .Field("TankDestroySOUND", &allyAI::TankDestroySOUND)
      .Field("underlayGO", &allyAI::underlayGO)
      .Field("underlayGO2", &allyAI::underlayGO2)
      .Field("_IsBuilding", &allyAI::_IsBuilding)
      .Field("_SurvivalCanBeWoundedByExplosion", &allyAI::_SurvivalCanBeWoundedByExplosion)
      .Operation("FindClosestEnemy", &allyAI::FindClosestEnemy);
}
