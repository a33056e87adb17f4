#pragma once
// The battle controller of a play scene: prepares the mission, deploys the player's units
// from the five troop slots against the in-battle money, runs the pause screen and the exit
// through it, and plays the end of the battle (bookkeeping, music, banner, save,
// advertisement, return to the main menu).

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/type_table.h"

namespace fl {
class AudioSource;
class UiLabel;
}  // namespace fl
class AdManager;

class gamecontrols : public fl::Behaviour {
 public:
  static inline int victory = 0;  // 0 = fighting, 1 = won, 2 = lost
  static inline bool paused = false;
  static inline bool loadgo = false;  // the one-second lock after a "go" voice

  fl::Ref<fl::SceneObject> victorytext;
  fl::Ref<fl::SceneObject> defeattext;
  fl::Ref<fl::SceneObject> Allyspawner;  // replaced at creation by "allyspawn"
  fl::TemplateRef soldier1, soldier2, soldier3, soldier4, soldier5, soldier6, soldier7, soldier8;
  fl::TemplateRef gersoldier1, gersoldier2, gersoldier3, gersoldier4, gersoldier5, gersoldier6,
      gersoldier7, gersoldier8;
  fl::Ref<fl::UiLabel> moneytext1, moneytext2, moneytext3, moneytext4, moneytext5;
  fl::Ref<fl::SceneObject> basicGameplayUI;
  fl::Ref<fl::SceneObject> pauseUI;
  fl::Ref<fl::AudioSource> VictorySource;
  fl::AssetRef GERvictoryclip, USvictoryclip, DEFEATclip;
  fl::TemplateRef ClickSound;   // a unit was deployed
  fl::TemplateRef ClickSound2;  // any press of a battle button
  fl::Ref<AdManager> admanag;
  fl::Ref<fl::SceneObject> adGO;

  void Created() override;
  void EveryFrame() override;

  void SpawnSoldier1();
  void SpawnSoldier2();
  void SpawnSoldier3();
  void SpawnSoldier4();
  void SpawnSoldier5();
  void VictoryIt();
  void DefeatIt();
  void PauseGame();
  void ContinueGame();
  void ExitGame();
  void PlayClickSound();
  void PlayClickSound2();
  void Displayad();

  // Price of the unit kind in troop slot 1 … 5 for the player's side; 0 for an empty slot.
  int realcost(int slot) const;

  static void Register(fl::TypeTable& table);

 private:
  void SpawnSoldier(int slot);

  float victorytimer = 0.0f;
  int uscost1 = 40, uscost2 = 60, uscost3 = 95, uscost4 = 150, uscost5 = 100, uscost6 = 80,
      uscost7 = 250, uscost8 = 600;
  int gercost1 = 35, gercost2 = 70, gercost3 = 80, gercost4 = 130, gercost5 = 150, gercost6 = 100,
      gercost7 = 300, gercost8 = 500;
  int realcost1 = 0, realcost2 = 0, realcost3 = 0, realcost4 = 0, realcost5 = 0;
  bool pauseexited = false;
  float pauseexittimer = 0.0f;
  float playedsoundgo = 0.0f;
  bool addisplayed = false;
  float displayadtimer = 0.0f;  // 0 = idle; counts up from 1 after the end of the battle
};
