/*
 * Runs one battle scene for the player. Created comes first: it turns the player's side and troop
 * slots into prices and clears what the last battle left in the statics. Button presses then act
 * at once, spending the money shared through vykreslipenize, while delayed steps are timers that
 * EveryFrame advances. The end has two separate triggers: a non-zero victory starts the countdown
 * to the menu, and VictoryIt or DefeatIt does the bookkeeping and starts the advertisement delay.
 */
#include "battle/gamecontrols.h"

#include <array>
#include <string>

#include "ads/AdManager.h"
#include "battle/vykreslipenize.h"
#include "battle_ui/TutorialManage.h"
#include "battle_ui/fadeinscript.h"
#include "platform/anim/vertex_animation_player.h"
#include "platform/components/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/input/input.h"
#include "platform/ui/ui_label.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace {

constexpr int kMainMenu = 1;
constexpr float kEndToMenu = 5.5f;
constexpr float kExitToMenu = 2.1f;
constexpr float kAdDelayEnd = 3.0f;
constexpr int kBattlesBeforeAds = 5;

// Returns the slot's address, so the table is built once yet each read sees the slot's present
// kind. The index is unchecked: slot must be 1 to 5.
int* UsSlot(int slot) {
  static const std::array<int*, 5> slots{&initscript::UStroop1, &initscript::UStroop2,
                                         &initscript::UStroop3, &initscript::UStroop4,
                                         &initscript::UStroop5};
  return slots[slot - 1];
}

int* GerSlot(int slot) {
  static const std::array<int*, 5> slots{&initscript::GERtroop1, &initscript::GERtroop2,
                                         &initscript::GERtroop3, &initscript::GERtroop4,
                                         &initscript::GERtroop5};
  return slots[slot - 1];
}

// Kinds index the price and template arrays as kind - 1, so this test must come before each
// lookup; 0 fails it.
bool IsKind(int kind) {
  return kind >= 1 && kind <= 8;
}

// Sound templates carry their own pose: they are built where the template puts them.
void SpawnInPlace(const fl::TemplateRef& templ) {
  if (templ.empty() || !fl::ResourceStore::HasCurrent()) return;
  fl::ResourceStore& store = fl::ResourceStore::Current();
  fl::LoadErrors errors;
  // A null tree builds nothing, and errors are only logged, so a faulty sound does not stop the
  // button press that asked for it.
  if (const fl::PreparedTree* tree = store.Template(templ.name, errors)) {
    fl::Instantiate(fl::World::Current(), store, *tree, {}, errors);
  }
  for (const auto& e : errors) fl::log::Error("{}", e.Describe());
}

}  // namespace

void gamecontrols::Created() {
  fl::Input::SetMultiTouch(true);
  Allyspawner = world().Find("allyspawn");
  // VictoryIt and DefeatIt move the difficulty without a limit, so the range 0 to 15 is restored
  // here: 14.8 becomes 15.3 with a win and 15 at the next battle.
  if (initscript::playerdifficulty > 15.0f) initscript::playerdifficulty = 15.0f;
  // Written so that a stored NaN falls to 0 as well.
  if (!(initscript::playerdifficulty >= 0.0f)) initscript::playerdifficulty = 0.0f;
  if (initscript::playinglevel >= 2 && initscript::playedtutorial != 1) {
    initscript::playedtutorial = 1;
    SaveGame::Save();
  }
  adGO = world().FindWithTag("adtag");
  addisplayed = false;
  admanag = adGO ? adGO->Get<AdManager>() : nullptr;
  pauseexited = false;
  pauseexittimer = 0.0f;
  // The static outlives the scene; left at 1 or 2 it would start the countdown to the menu in the
  // new battle's first frame.
  victory = 0;

  const std::array<int, 8> us{uscost1, uscost2, uscost3, uscost4,
                              uscost5, uscost6, uscost7, uscost8};
  const std::array<int, 8> ger{gercost1, gercost2, gercost3, gercost4,
                               gercost5, gercost6, gercost7, gercost8};
  const std::array<int*, 5> prices{&realcost1, &realcost2, &realcost3, &realcost4, &realcost5};
  // Prices are fixed here while SpawnSoldier reads the slot's kind at each press, so slots must
  // not change during a battle. Example: side 0 with UStroop2 = 3 takes us[2], 95, into realcost2.
  // An empty slot keeps price 0.
  for (int slot = 1; slot <= 5; ++slot) {
    if (initscript::fraction == 0 && IsKind(*UsSlot(slot))) {
      *prices[slot - 1] = us[*UsSlot(slot) - 1];
    }
    if (initscript::fraction == 1 && IsKind(*GerSlot(slot))) {
      *prices[slot - 1] = ger[*GerSlot(slot) - 1];
    }
  }
  const std::array<fl::UiLabel*, 5> labels{moneytext1.get(), moneytext2.get(), moneytext3.get(),
                                           moneytext4.get(), moneytext5.get()};
  for (int slot = 1; slot <= 5; ++slot) {
    if (labels[slot - 1]) labels[slot - 1]->text = std::to_string(realcost(slot));
  }
  // A battle left through the pause screen leaves both statics raised; without this reset the next
  // one would start paused, with its meshes frozen.
  paused = false;
  fl::VertexAnimationPlayer::freeze_all = false;
}

int gamecontrols::realcost(int slot) const {
  const std::array<int, 5> prices{realcost1, realcost2, realcost3, realcost4, realcost5};
  return slot >= 1 && slot <= 5 ? prices[slot - 1] : 0;
}

void gamecontrols::EveryFrame() {
  const float dt = fl::Time::Delta();
  if (loadgo) {
    playedsoundgo += dt;
    if (playedsoundgo >= 1.0f) {
      playedsoundgo = 0.0f;
      initscript::canplaygo = true;
      loadgo = false;
    }
  }
  if (victory != 0) {
    victorytimer += dt;
    if (victorytimer > kEndToMenu) world().RequestLoad({kMainMenu});
  }
  if (pauseexited) {
    pauseexittimer += dt;
    if (pauseexittimer > kExitToMenu) world().RequestLoad({kMainMenu});
  }
  // Counting starts at 1 and ends above 3, so the advertisement comes about two seconds after
  // VictoryIt or DefeatIt. Going back to 0 stops the count, since only values above 0 advance.
  if (displayadtimer > 0.0f) {
    displayadtimer += dt;
    if (displayadtimer > kAdDelayEnd) {
      Displayad();
      displayadtimer = 0.0f;
    }
  }
}

// Each press plays ClickSound2 and can move the tutorial from 3 to 4, even when the money is
// short; ClickSound follows only a deployment that was paid for. Exactly the price is enough: with
// 95 in hand and a price of 95, 0 is left.
void gamecontrols::SpawnSoldier(int slot) {
  if (TutorialManage::tutorialProgress == 3) TutorialManage::tutorialProgress = 4;
  SpawnInPlace(ClickSound2);
  const int price = realcost(slot);
  const std::array<const fl::TemplateRef*, 8> us{&soldier1, &soldier2, &soldier3, &soldier4,
                                                 &soldier5, &soldier6, &soldier7, &soldier8};
  const std::array<const fl::TemplateRef*, 8> ger{&gersoldier1, &gersoldier2, &gersoldier3,
                                                  &gersoldier4, &gersoldier5, &gersoldier6,
                                                  &gersoldier7, &gersoldier8};
  auto deploy = [&](int kind, const std::array<const fl::TemplateRef*, 8>& templates) {
    // Since r is subtracted, units spread along x from 2 below the spawn point (r = 2) to 3.5
    // above it (r = -3.5).
    const float r = world().random().Range(-3.5f, 2.0f);
    if (IsKind(kind) && Allyspawner) {
      const fl::Vec3 at = Allyspawner->position() - fl::Vec3(r, 0.0f, 0.0f);
      fl::Spawn(*templates[kind - 1], at, Allyspawner->rotation());
    }
    vykreslipenize::penize = fl::SaturatingSub(vykreslipenize::penize, price);
    vykreslipenize::_UpdateMoney = true;
    SpawnInPlace(ClickSound);
  };
  if (initscript::fraction == 0 && vykreslipenize::penize >= price) deploy(*UsSlot(slot), us);
  if (initscript::fraction == 1 && vykreslipenize::penize >= price) deploy(*GerSlot(slot), ger);
}

void gamecontrols::SpawnSoldier1() {
  SpawnSoldier(1);
}
void gamecontrols::SpawnSoldier2() {
  SpawnSoldier(2);
}
void gamecontrols::SpawnSoldier3() {
  SpawnSoldier(3);
}
void gamecontrols::SpawnSoldier4() {
  SpawnSoldier(4);
}
void gamecontrols::SpawnSoldier5() {
  SpawnSoldier(5);
}

// playedlvls already includes the battle just ended, so 4 battles before it are enough: 4 becomes
// 5 and meets the limit. addisplayed is set even without an AdManager, which limits a scene to one
// attempt.
void gamecontrols::Displayad() {
  if (initscript::playedlvls < kBattlesBeforeAds || addisplayed) return;
  if (admanag) admanag->DisplayInterstitialAd();
  addisplayed = true;
}

// The counters change before Save so that it sees the values after this battle. While gamerated is
// 0, rategamepls is raised instead of menufrommission.
void gamecontrols::VictoryIt() {
  initscript::playedlvls = fl::SaturatingAdd(initscript::playedlvls, 1);
  initscript::playerdifficulty += 0.5f;
  displayadtimer = 1.0f;
  if (initscript::gamerated != 0) {
    initscript::menufrommission = true;
  } else {
    initscript::rategamepls = true;
  }
  if (VictorySource) {
    if (initscript::fraction == 0) VictorySource->SetClip(USvictoryclip);
    if (initscript::fraction == 1) VictorySource->SetClip(GERvictoryclip);
    VictorySource->Play();
  }
  if (victorytext) victorytext->SetActive(true);
  SaveGame::Save();
}

// A loss takes off three times what a win adds, so one defeat undoes three victories: 6.0 falls to
// 4.5. One clip serves both sides.
void gamecontrols::DefeatIt() {
  initscript::playedlvls = fl::SaturatingAdd(initscript::playedlvls, 1);
  initscript::playerdifficulty -= 1.5f;
  displayadtimer = 1.0f;
  initscript::menufrommission = true;
  if (VictorySource) {
    VictorySource->SetClip(DEFEATclip);
    VictorySource->Play();
  }
  if (defeattext) defeattext->SetActive(true);
  SaveGame::Save();
}

void gamecontrols::PauseGame() {
  if (paused) return;
  SpawnInPlace(ClickSound2);
  paused = true;
  // Vertex-animated meshes hold their frame while the pause screen is up.
  fl::VertexAnimationPlayer::freeze_all = true;
  if (basicGameplayUI) basicGameplayUI->SetActive(false);
  if (pauseUI) pauseUI->SetActive(true);
}

// Once ExitGame has run, pauseexited turns this away, so the battle cannot resume while the load
// of the menu is pending.
void gamecontrols::ContinueGame() {
  if (pauseexited) return;
  SpawnInPlace(ClickSound2);
  paused = false;
  fl::VertexAnimationPlayer::freeze_all = false;
  if (basicGameplayUI) basicGameplayUI->SetActive(true);
  if (pauseUI) pauseUI->SetActive(false);
}

void gamecontrols::ExitGame() {
  initscript::menufrommission = true;
  SpawnInPlace(ClickSound2);
  fadeinscript::aktivovano = true;
  pauseexited = true;
}

void gamecontrols::PlayClickSound() {
  SpawnInPlace(ClickSound);
}
void gamecontrols::PlayClickSound2() {
  SpawnInPlace(ClickSound2);
}

// Prices and timers are left out, so they come from the class alone; so are Allyspawner, adGO and
// admanag, which Created looks up.
void gamecontrols::Register(fl::TypeTable& table) {
  table.Type<gamecontrols>("gamecontrols")
      .Field("victorytext", &gamecontrols::victorytext)
      .Field("defeattext", &gamecontrols::defeattext)
      .Field("soldier1", &gamecontrols::soldier1)
      .Field("soldier2", &gamecontrols::soldier2)
      .Field("soldier3", &gamecontrols::soldier3)
      .Field("soldier4", &gamecontrols::soldier4)
      .Field("soldier5", &gamecontrols::soldier5)
      .Field("soldier6", &gamecontrols::soldier6)
      .Field("soldier7", &gamecontrols::soldier7)
      .Field("soldier8", &gamecontrols::soldier8)
      .Field("gersoldier1", &gamecontrols::gersoldier1)
      .Field("gersoldier2", &gamecontrols::gersoldier2)
      .Field("gersoldier3", &gamecontrols::gersoldier3)
      .Field("gersoldier4", &gamecontrols::gersoldier4)
      .Field("gersoldier5", &gamecontrols::gersoldier5)
      .Field("gersoldier6", &gamecontrols::gersoldier6)
      .Field("gersoldier7", &gamecontrols::gersoldier7)
      .Field("gersoldier8", &gamecontrols::gersoldier8)
      .Field("moneytext1", &gamecontrols::moneytext1)
      .Field("moneytext2", &gamecontrols::moneytext2)
      .Field("moneytext3", &gamecontrols::moneytext3)
      .Field("moneytext4", &gamecontrols::moneytext4)
      .Field("moneytext5", &gamecontrols::moneytext5)
      .Field("basicGameplayUI", &gamecontrols::basicGameplayUI)
      .Field("pauseUI", &gamecontrols::pauseUI)
      .Field("VictorySource", &gamecontrols::VictorySource)
      .Field("GERvictoryclip", &gamecontrols::GERvictoryclip)
      .Field("USvictoryclip", &gamecontrols::USvictoryclip)
      .Field("DEFEATclip", &gamecontrols::DEFEATclip)
      .Field("ClickSound", &gamecontrols::ClickSound)
      .Field("ClickSound2", &gamecontrols::ClickSound2)
      .Operation("SpawnSoldier1", &gamecontrols::SpawnSoldier1)
      .Operation("SpawnSoldier2", &gamecontrols::SpawnSoldier2)
      .Operation("SpawnSoldier3", &gamecontrols::SpawnSoldier3)
      .Operation("SpawnSoldier4", &gamecontrols::SpawnSoldier4)
      .Operation("SpawnSoldier5", &gamecontrols::SpawnSoldier5)
      .Operation("VictoryIt", &gamecontrols::VictoryIt)
      .Operation("DefeatIt", &gamecontrols::DefeatIt)
      .Operation("PauseGame", &gamecontrols::PauseGame)
      .Operation("ContinueGame", &gamecontrols::ContinueGame)
      .Operation("ExitGame", &gamecontrols::ExitGame)
      .Operation("PlayClickSound", &gamecontrols::PlayClickSound)
      .Operation("PlayClickSound2", &gamecontrols::PlayClickSound2);
}
