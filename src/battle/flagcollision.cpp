/*
 * Keeps the owner in flagstate, which trigger contacts change and the per-frame update reads to
 * pay the bonus. Show only swaps pictures and models, so each change of flagstate is paired with a
 * call to it. The money goes into the same shared sum as the rewards for killed enemies.
 */
#include "battle/flagcollision.h"

#include "battle/GameController.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/data/instantiate.h"
#include "platform/scene_physics/collider.h"
#include "platform/scene_render/model_renderer.h"
#include "platform/scene_render/sprite_renderer.h"
#include "state/initscript.h"

namespace {

constexpr float kRingTurn = 15.0f;  // degrees per second
constexpr float kBonusPeriod = 5.0f;
constexpr int kBonus = 10;

}  // namespace

void flagcollision::FirstFrame() {
  Show(0);
  if (_IsSurvivalFlag) {
    // A survival flag starts in the player's hands and pays no bonus.
    flagstate = 2;
    Show(2);
  }
}

// The flag model and the ring show the owner; the flag's colours follow the player's side.
void flagcollision::Show(int state) {
  const fl::AssetRef* ring = &sprite0;
  const fl::AssetRef* flag = &thisflag0;
  if (state == 1) {
    ring = &sprite1;
    // Fraction 0 is a US player: the enemy's flag is then thisflag1 and his own thisflag2, and
    // fraction 1 swaps them. Any other value leaves the neutral flag under the owner's ring.
    if (initscript::fraction == 0) flag = &thisflag1;
    if (initscript::fraction == 1) flag = &thisflag2;
  } else if (state == 2) {
    ring = &sprite2;
    if (initscript::fraction == 0) flag = &thisflag2;
    if (initscript::fraction == 1) flag = &thisflag1;
  }
  if (zonetorotate) {
    if (auto* sprite = zonetorotate->Get<fl::SpriteRenderer>()) sprite->picture = *ring;
  }
  if (myflagGO) {
    if (auto* model = myflagGO->Get<fl::ModelRenderer>()) model->model = *flag;
  }
}

void flagcollision::TriggerEnter(fl::Collider& other) {
  const fl::SceneObject& visitor = other.object();
  // A unit of the side that already holds the flag changes nothing and plays no sound.
  if (flagstate != 2 && visitor.HasTag("ally")) {
    fl::Spawn(flagtakeSOUND, object().position(), object().rotation());
    flagstate = 2;
    Show(2);
  }
  if (flagstate != 1 && visitor.HasTag("enemy")) {
    // The sound depends on the previous owner, so it is chosen before flagstate changes: losing
    // the player's flag sounds different from the enemy taking a neutral one.
    fl::Spawn(flagstate == 2 ? flagtakeenemySOUND : flagtakeSOUND, object().position(),
              object().rotation());
    flagstate = 1;
    Show(1);
  }
}

void flagcollision::EveryFrame() {
  if (gamecontrols::paused) return;
  const float dt = fl::Time::Delta();
  if (zonetorotate) zonetorotate->Rotate(fl::Vec3(0.0f, 0.0f, dt * kRingTurn));
  if (flagstate != 2 || _IsSurvivalFlag) return;
  // The clock runs only while the player holds the flag and keeps its value otherwise: held 3 s,
  // lost and retaken, it pays after 2 s more.
  _BonusTimer += dt;
  if (_BonusTimer < kBonusPeriod) return;
  _BonusTimer = 0.0f;
  vykreslipenize::penize = fl::SaturatingAdd(vykreslipenize::penize, kBonus);
  vykreslipenize::_UpdateMoney = true;
  // Only the effect needs the controller; the money is already paid.
  if (GameController::_I) {
    fl::Spawn(GameController::_I->_GoldBonusEffect, object().position() + fl::Vec3(0, 3, 0),
              object().rotation());
  }
}

void flagcollision::Register(fl::TypeTable& table) {
  table.Type<flagcollision>("flagcollision")
      .Field("zonetorotate", &flagcollision::zonetorotate)
      .Field("myflagGO", &flagcollision::myflagGO)
      .Field("sprite0", &flagcollision::sprite0)
      .Field("sprite1", &flagcollision::sprite1)
      .Field("sprite2", &flagcollision::sprite2)
      .Field("thisflag0", &flagcollision::thisflag0)
      .Field("thisflag1", &flagcollision::thisflag1)
      .Field("thisflag2", &flagcollision::thisflag2)
      .Field("flagstate", &flagcollision::flagstate)
      .Field("flagtakeSOUND", &flagcollision::flagtakeSOUND)
      .Field("flagtakeenemySOUND", &flagcollision::flagtakeenemySOUND)
      .Field("_IsSurvivalFlag", &flagcollision::_IsSurvivalFlag);
}
