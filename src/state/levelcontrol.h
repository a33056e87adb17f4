#pragma once
// The main menu's controller: switches its screens, decides on arrival where the player lands
// (the language choice on the very first run, the mission list after a mission, the survival
// screen after a survival run, the rating prompt when it is due), applies the graphics and
// sound settings, keeps the money labels and the side flag, and carries the small actions the
// menu's buttons are bound to.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"

namespace fl {
class UiLabel;
}

class levelcontrol : public fl::Behaviour {
 public:
  // Any object may ask the main menu to redraw its money labels on the next frame.
  static inline bool updateprachy = false;

  fl::Ref<fl::SceneObject> optionsmenu;
  fl::Ref<fl::SceneObject> mainmenu;
  fl::Ref<fl::SceneObject> ConsentMenu;
  fl::Ref<fl::SceneObject> fractionmenu;
  fl::Ref<fl::SceneObject> missionmenu;
  fl::Ref<fl::SceneObject> barracksmenu;
  fl::Ref<fl::SceneObject> AreyousureMenu;
  fl::Ref<fl::SceneObject> UnitInfoMenu;
  fl::Ref<fl::SceneObject> RateGameMenu;
  fl::Ref<fl::SceneObject> SurvivalModeMenu;
  fl::Ref<fl::SceneObject> HintMenu;
  fl::Ref<fl::SceneObject> SelectLanguageMenu;
  fl::Ref<fl::UiLabel> moneytext;
  fl::Ref<fl::UiLabel> moneytext2;
  int levelchosen = 0;  // 1 once Level1Play has started the fade
  fl::TemplateRef menuClick;
  fl::TemplateRef menuBuyClick;
  // The mixer is the program's one AudioMixer; "volume" is set on it directly.
  fl::Ref<fl::SceneObject> camGO;  // found at creation by the tag "MainCamera"
  fl::Ref<fl::SceneObject> cam2GO;
  fl::AssetRef usFlag;
  fl::AssetRef wmFlag;
  fl::Ref<fl::SceneObject> PlayAsFlag;  // its image shows the chosen side's flag

  void Created() override;
  void BecameActive() override;
  void EveryFrame() override;

  void GoToAreyousureMenuFromMainMenu();
  void GoToMainMenuFromAreyousureMenu();
  void GoToOptionsFromMainMenu();
  void GoToMainMenuFromOptions();
  void GoToFractionMenuFromMainMenu();
  void GoToMainMenuFromFractionMenu();
  void FractionPlayUS();
  void FractionPlayWehrmacht();
  void GoToFractionMenuFromMissionMenu();
  void GoToBarracksMenuFromMissionMenu();
  void GoToMissionMenuFromBarracksMenu();
  void GoToUnitInfoMenuFromBarracksMenu();
  void GoToBarracksMenuFromUnitInfoMenu();
  void GoToHintMenu();
  void AcceptConsent();
  void ExitGame();
  void RateNow();
  void RateNever();
  void RateLater();
  void Level1Play();
  void MoneyUpdate();
  void CreateClickSound();
  void CreateBuySound();
  void SetGameMode(int pGamemode);
  void SetFraction(int pFraction);
  // Buttons pass no arguments: one operation per value.
  void SetGameMode0();
  void SetGameMode1();
  void SetFraction0();
  void SetFraction1();
  void camActivate();

  // The name of the screen the player is on (the first switched-on screen root); "" if none.
  std::string ActiveScreenName() const;

  // The resolution a graphics level asks for on a native screen of native_w x native_h.
  static void ResolutionFor(int graphics, int native_w, int native_h, int& width, int& height);
  // Sets the resolution for `startgraphics` from the native size recorded at start-up.
  static void ApplyResolution();

  static void Register(fl::TypeTable& table);

 private:
  void Switch(fl::SceneObject* off, fl::SceneObject* on);
  void DrawSideFlag();
  void WriteMoney();
};
