/*
 * Runs the main menu: it shows one screen at a time by switching scene objects on and off, and
 * keeps the money labels and side flag in step with the static state in initscript. Created loads
 * that state, applies the graphics setting and picks the first screen; BecameActive can replace it
 * when static flags ask for the mission, survival or rating screen. After that, the operations
 * registered at the end drive the changes, while EveryFrame handles Escape and requested money
 * updates. Missing screens, labels and cameras are skipped.
 */
#include "state/levelcontrol.h"

#include <cmath>
#include <string>

#include "battle_ui/fadeinscript.h"
#include "platform/components/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/url/open_url.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"
#include "state/initscript.h"
#include "state/link_config.h"

namespace {

constexpr float kCameraDelay = 0.1f;
// In decibels: -80 is a ten-thousandth of the full amplitude, in effect silence, and 0 leaves the
// sound unchanged.
constexpr float kSilentDb = -80.0f;
constexpr float kFullDb = 0.0f;

// Accepts null, so a screen that is not set in the scene does not stop the rest of a switch.
void SetActive(fl::SceneObject* screen, bool active) {
  if (screen) screen->SetActive(active);
}

// Sound templates play by themselves and remove themselves; where they stand does not matter.
void SpawnSound(const fl::TemplateRef& sound) {
  // Without a template or a current resource store the sound is skipped, and the caller carries on
  // as usual.
  if (sound.empty() || !fl::ResourceStore::HasCurrent()) return;
  fl::Spawn(sound, fl::Vec3(0.0f), fl::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Single precision, halves to the even neighbour, as every rounding of this game.
int RoundScaled(int native, float factor) {
  return static_cast<int>(std::nearbyint(static_cast<float>(native) * factor));
}

}  // namespace

void levelcontrol::ResolutionFor(int graphics, int native_w, int native_h, int& width,
                                 int& height) {
  // For a native 1920 by 1080, setting 0 gives 1248 by 702, setting 1 gives 1536 by 864, and every
  // other value keeps the native size.
  const float factor = graphics == 0 ? 0.65f : (graphics == 1 ? 0.8f : 1.0f);
  width = RoundScaled(native_w, factor);
  height = RoundScaled(native_h, factor);
}

void levelcontrol::ApplyResolution() {
  int width = 0, height = 0;
  // Scales from the recorded native size, not the current one, so repeated calls do not shrink the
  // picture further. PrepareRun must have recorded it: sizes still at 0 would ask for 0 by 0.
  ResolutionFor(initscript::startgraphics, initscript::ScreenResX, initscript::ScreenResY, width,
                height);
  fl::Screen::SetResolution(width, height, true);
}

void levelcontrol::Created() {
  fl::Input::SetMultiTouch(false);
  DrawSideFlag();
  // The pointer is kept so that camActivate can switch this same camera back on after the delay.
  camGO = world().FindWithTag("MainCamera");
  if (camGO) camGO->SetActive(false);
  Invoke("camActivate", kCameraDelay);
  // Has to come before the resolution, the quality level and the language test, all of which read
  // loaded fields.
  SaveGame::Load();
  ApplyResolution();
  fl::Screen::SetQualityLevel(initscript::startgraphics);
  // Both branches set the screens explicitly, so the result does not depend on which ones the
  // scene left active.
  if (SavedValues::_LanguageSet != 0) {
    SetActive(SelectLanguageMenu.get(), false);
    SetActive(ConsentMenu.get(), false);
    SetActive(mainmenu.get(), true);
  } else {
    SetActive(mainmenu.get(), false);
    SetActive(ConsentMenu.get(), false);
    SetActive(SelectLanguageMenu.get(), true);
    // Saved before any pick: a player who leaves on the language screen does not see it again.
    SavedValues::_LanguageSet = 1;
    // Writes the complete state, not just this mark, so it relies on the Load above; otherwise the
    // fields' earlier contents would replace the stored progress.
    SaveGame::Save();
  }
}

// The blocks run in rising priority, and a later one hides what an earlier one opened. Returning
// from a mission with a rating request pending therefore ends on the rating screen, provided
// enough levels are unlocked.
void levelcontrol::BecameActive() {
  // A volume setting other than 0 or 1 leaves the mixer as it was.
  if (initscript::startvolume == 0) fl::AudioMixer::SetVolume(kSilentDb);
  if (initscript::startvolume == 1) fl::AudioMixer::SetVolume(kFullDb);
  // A one-time request carried in static state; it is cleared once served, so the next activation
  // does not jump to the missions again.
  if (initscript::menufrommission) {
    SetActive(mainmenu.get(), false);
    SetActive(barracksmenu.get(), false);
    SetActive(fractionmenu.get(), false);
    SetActive(SurvivalModeMenu.get(), false);
    SetActive(missionmenu.get(), true);
    initscript::menufrommission = false;
  }
  if (initscript::MenuFromSurvival) {
    SetActive(RateGameMenu.get(), false);
    SetActive(mainmenu.get(), false);
    SetActive(barracksmenu.get(), false);
    SetActive(fractionmenu.get(), false);
    SetActive(missionmenu.get(), false);
    SetActive(SurvivalModeMenu.get(), true);
    initscript::MenuFromSurvival = false;
  }
  // One side is enough: 6 and 1 pass, 5 and 5 do not. While the levels fall short, the request
  // stays set and is tested again at the next activation.
  if ((initscript::USlevelunlocked > 5 || initscript::GERlevelunlocked > 5) &&
      initscript::rategamepls) {
    SetActive(mainmenu.get(), false);
    SetActive(missionmenu.get(), false);
    SetActive(barracksmenu.get(), false);
    SetActive(SurvivalModeMenu.get(), false);
    SetActive(RateGameMenu.get(), true);
    initscript::rategamepls = false;
    initscript::menufrommission = false;
  }
  // Releases the two launch locks: canleave lets the mission screen be left again, and levelchosen
  // at 0 lets Level1Play accept a press.
  initscript::canleave = true;
  levelchosen = 0;
  MoneyUpdate();
}

void levelcontrol::EveryFrame() {
  // Escape acts on the main screen alone; once the quit question has replaced it, another press
  // does nothing here.
  if (fl::Input::KeyDown("Escape") && mainmenu && mainmenu->active_self()) {
    GoToAreyousureMenuFromMainMenu();
  }
  // Requests made through this flag are served once per frame, however many times it was set.
  if (updateprachy) {
    MoneyUpdate();
    updateprachy = false;
  }
}

// The first active screen in the list gives the name, so the order decides when several are active
// at once.
std::string levelcontrol::ActiveScreenName() const {
  // Overlays first: the rating prompt and the quit question sit over other screens.
  for (const auto* screen :
       {&RateGameMenu, &AreyousureMenu, &ConsentMenu, &SelectLanguageMenu, &HintMenu, &UnitInfoMenu,
        &barracksmenu, &missionmenu, &fractionmenu, &optionsmenu, &SurvivalModeMenu, &mainmenu}) {
    const fl::SceneObject* object = screen->get();
    // Tests the whole parent chain, so a screen that is on itself but sits under an inactive
    // parent is not reported.
    if (object && object->active_in_hierarchy()) return object->name();
  }
  // Screens the controller does not switch (the survival barracks, the language choice opened
  // from the settings) stand beside the main screen.
  const fl::SceneObject* main_screen = mainmenu.get();
  // The fallback needs the main screen only for its parent: the first active sibling in child
  // order is reported, even while the main screen itself is off.
  if (main_screen && main_screen->parent()) {
    for (const fl::SceneObject* screen : main_screen->parent()->children()) {
      if (screen->active_in_hierarchy()) return screen->name();
    }
  }
  return "";
}

// Switching off comes first, so passing the same object twice leaves it active. A null on either
// side skips just that half.
void levelcontrol::Switch(fl::SceneObject* off, fl::SceneObject* on) {
  SetActive(off, false);
  SetActive(on, true);
}

void levelcontrol::GoToAreyousureMenuFromMainMenu() {
  CreateClickSound();
  Switch(mainmenu.get(), AreyousureMenu.get());
}

void levelcontrol::GoToMainMenuFromAreyousureMenu() {
  CreateClickSound();
  Switch(AreyousureMenu.get(), mainmenu.get());
}

void levelcontrol::GoToOptionsFromMainMenu() {
  CreateClickSound();
  Switch(mainmenu.get(), optionsmenu.get());
}

void levelcontrol::GoToMainMenuFromOptions() {
  CreateClickSound();
  Switch(optionsmenu.get(), mainmenu.get());
}

void levelcontrol::GoToFractionMenuFromMainMenu() {
  CreateClickSound();
  Switch(mainmenu.get(), fractionmenu.get());
}

void levelcontrol::GoToMainMenuFromFractionMenu() {
  CreateClickSound();
  Switch(fractionmenu.get(), mainmenu.get());
}

// The side is not saved here: the next save of the state carries it.
// The side is set before the list opens, so its buttons draw their locks for that side.
void levelcontrol::FractionPlayUS() {
  CreateClickSound();
  initscript::fraction = 0;
  Switch(fractionmenu.get(), missionmenu.get());
  // The side has changed, so the flag must be redrawn as well; WriteMoney alone would leave the
  // old one.
  MoneyUpdate();
}

void levelcontrol::FractionPlayWehrmacht() {
  CreateClickSound();
  initscript::fraction = 1;
  Switch(fractionmenu.get(), missionmenu.get());
  MoneyUpdate();
}

void levelcontrol::GoToFractionMenuFromMissionMenu() {
  CreateClickSound();
  // The click has already sounded, so a refused press is still heard. Leaving stays barred until
  // canleave is true again, which BecameActive sees to.
  if (!initscript::canleave) return;  // a mission is launching
  Switch(missionmenu.get(), fractionmenu.get());
  // The side is still the same here, so refreshing the labels is enough.
  WriteMoney();
}

void levelcontrol::GoToBarracksMenuFromMissionMenu() {
  CreateClickSound();
  // Same lock as for the side selection: the barracks cannot be opened while canleave is false.
  if (!initscript::canleave) return;
  Switch(missionmenu.get(), barracksmenu.get());
  WriteMoney();
}

void levelcontrol::GoToMissionMenuFromBarracksMenu() {
  CreateClickSound();
  Switch(barracksmenu.get(), missionmenu.get());
  WriteMoney();
}

void levelcontrol::GoToUnitInfoMenuFromBarracksMenu() {
  CreateClickSound();
  Switch(barracksmenu.get(), UnitInfoMenu.get());
  WriteMoney();
}

void levelcontrol::GoToBarracksMenuFromUnitInfoMenu() {
  CreateClickSound();
  Switch(UnitInfoMenu.get(), barracksmenu.get());
  WriteMoney();
}

void levelcontrol::GoToHintMenu() {
  Switch(SurvivalModeMenu.get(), HintMenu.get());
  CreateClickSound();
}

// The field is set before Save so that the stored state includes the consent; the next start reads
// it back through Load.
void levelcontrol::AcceptConsent() {
  initscript::_ConsentGranted = 1;
  Switch(ConsentMenu.get(), mainmenu.get());
  SaveGame::Save();
  CreateClickSound();
}

void levelcontrol::ExitGame() {
  CreateClickSound();
  world().RequestQuit("quit");
}

void levelcontrol::RateNow() {
  // With no configured link nothing is opened. The outcome of OpenUrl is not used, so the game is
  // marked as rated in either case.
  if (const auto address = ConfiguredLink("store_page")) fl::OpenUrl(*address);
  initscript::gamerated = 1;
  SaveGame::Save();
  Switch(RateGameMenu.get(), missionmenu.get());
}

// Stores the same mark as RateNow, so the saved state does not tell the two answers apart.
void levelcontrol::RateNever() {
  initscript::gamerated = 1;
  SaveGame::Save();
  Switch(RateGameMenu.get(), missionmenu.get());
}

// Leaves gamerated alone and saves nothing. BecameActive has already cleared the request, so the
// prompt returns only when rategamepls is set again.
void levelcontrol::RateLater() {
  Switch(RateGameMenu.get(), missionmenu.get());
}

void levelcontrol::Level1Play() {
  CreateClickSound();
  // A second press during the launch plays the click but starts nothing, because levelchosen keeps
  // its value until BecameActive resets it.
  if (levelchosen != 0) return;
  levelchosen = 1;
  // The launch is handed over through this static flag; no scene is requested here.
  fadeinscript::aktivovano = true;
}

// Use this instead of WriteMoney whenever the side may have changed too.
void levelcontrol::MoneyUpdate() {
  WriteMoney();
  DrawSideFlag();
}

void levelcontrol::WriteMoney() {
  const std::string money = std::to_string(initscript::plmoney);
  if (moneytext) moneytext->text = money;
  if (moneytext2) moneytext2->text = money;
}

void levelcontrol::DrawSideFlag() {
  fl::SceneObject* flag = PlayAsFlag.get();
  fl::UiImage* image = flag ? flag->Get<fl::UiImage>() : nullptr;
  // Every side other than 0 gets wmFlag, so a stored value of 2 would show it as well. Without a
  // flag object or an image on it, nothing is drawn.
  if (image) image->picture = initscript::fraction != 0 ? wmFlag : usFlag;
}

void levelcontrol::CreateClickSound() {
  SpawnSound(menuClick);
}

void levelcontrol::CreateBuySound() {
  SpawnSound(menuBuyClick);
}

// The mode lives in memory only, since SaveGame has no row for it, and starts at 0 in each run of
// the program.
void levelcontrol::SetGameMode(int pGamemode) {
  initscript::_GameMode = pGamemode;
  CreateClickSound();
}

// Changes the side without switching screens or redrawing the flag, unlike the FractionPlay
// operations; MoneyUpdate brings the flag up to date.
void levelcontrol::SetFraction(int pFraction) {
  initscript::fraction = pFraction;
  CreateClickSound();
}

void levelcontrol::SetGameMode0() {
  SetGameMode(0);
}
void levelcontrol::SetGameMode1() {
  SetGameMode(1);
}
void levelcontrol::SetFraction0() {
  SetFraction(0);
}
void levelcontrol::SetFraction1() {
  SetFraction(1);
}

// Ends the delay begun in Created. The first camera is the one found by tag there, the second
// comes from the scene's own field.
void levelcontrol::camActivate() {
  if (camGO) camGO->SetActive(true);
  if (cam2GO) cam2GO->SetActive(true);
}

// The strings are separate from the member names: Created invokes camActivate by its string, so
// renaming an operation here means changing callers that use the text. Fields left out, such as
// camGO and updateprachy, are set by code alone.
void levelcontrol::Register(fl::TypeTable& table) {
  table.Type<levelcontrol>("levelcontrol")
      .Field("optionsmenu", &levelcontrol::optionsmenu)
      .Field("mainmenu", &levelcontrol::mainmenu)
      .Field("ConsentMenu", &levelcontrol::ConsentMenu)
      .Field("fractionmenu", &levelcontrol::fractionmenu)
      .Field("missionmenu", &levelcontrol::missionmenu)
      .Field("barracksmenu", &levelcontrol::barracksmenu)
      .Field("AreyousureMenu", &levelcontrol::AreyousureMenu)
      .Field("UnitInfoMenu", &levelcontrol::UnitInfoMenu)
      .Field("RateGameMenu", &levelcontrol::RateGameMenu)
      .Field("SurvivalModeMenu", &levelcontrol::SurvivalModeMenu)
      .Field("HintMenu", &levelcontrol::HintMenu)
      .Field("SelectLanguageMenu", &levelcontrol::SelectLanguageMenu)
      .Field("moneytext", &levelcontrol::moneytext)
      .Field("moneytext2", &levelcontrol::moneytext2)
      .Field("levelchosen", &levelcontrol::levelchosen)
      .Field("menuClick", &levelcontrol::menuClick)
      .Field("menuBuyClick", &levelcontrol::menuBuyClick)
      .Field("cam2GO", &levelcontrol::cam2GO)
      .Field("usFlag", &levelcontrol::usFlag)
      .Field("wmFlag", &levelcontrol::wmFlag)
      .Field("PlayAsFlag", &levelcontrol::PlayAsFlag)
      .Operation("GoToAreyousureMenuFromMainMenu", &levelcontrol::GoToAreyousureMenuFromMainMenu)
      .Operation("GoToMainMenuFromAreyousureMenu", &levelcontrol::GoToMainMenuFromAreyousureMenu)
      .Operation("GoToOptionsFromMainMenu", &levelcontrol::GoToOptionsFromMainMenu)
      .Operation("GoToMainMenuFromOptions", &levelcontrol::GoToMainMenuFromOptions)
      .Operation("GoToFractionMenuFromMainMenu", &levelcontrol::GoToFractionMenuFromMainMenu)
      .Operation("GoToMainMenuFromFractionMenu", &levelcontrol::GoToMainMenuFromFractionMenu)
      .Operation("FractionPlayUS", &levelcontrol::FractionPlayUS)
      .Operation("FractionPlayWehrmacht", &levelcontrol::FractionPlayWehrmacht)
      .Operation("GoToFractionMenuFromMissionMenu", &levelcontrol::GoToFractionMenuFromMissionMenu)
      .Operation("GoToBarracksMenuFromMissionMenu", &levelcontrol::GoToBarracksMenuFromMissionMenu)
      .Operation("GoToMissionMenuFromBarracksMenu", &levelcontrol::GoToMissionMenuFromBarracksMenu)
      .Operation("GoToUnitInfoMenuFromBarracksMenu",
                 &levelcontrol::GoToUnitInfoMenuFromBarracksMenu)
      .Operation("GoToBarracksMenuFromUnitInfoMenu",
                 &levelcontrol::GoToBarracksMenuFromUnitInfoMenu)
      .Operation("GoToHintMenu", &levelcontrol::GoToHintMenu)
      .Operation("AcceptConsent", &levelcontrol::AcceptConsent)
      .Operation("ExitGame", &levelcontrol::ExitGame)
      .Operation("RateNow", &levelcontrol::RateNow)
      .Operation("RateNever", &levelcontrol::RateNever)
      .Operation("RateLater", &levelcontrol::RateLater)
      .Operation("Level1Play", &levelcontrol::Level1Play)
      .Operation("MoneyUpdate", &levelcontrol::MoneyUpdate)
      .Operation("CreateClickSound", &levelcontrol::CreateClickSound)
      .Operation("CreateBuySound", &levelcontrol::CreateBuySound)
      // Buttons pass no arguments: one operation per value.
      .Operation("SetGameMode0", &levelcontrol::SetGameMode0)
      .Operation("SetGameMode1", &levelcontrol::SetGameMode1)
      .Operation("SetFraction0", &levelcontrol::SetFraction0)
      .Operation("SetFraction1", &levelcontrol::SetFraction1)
      .Operation("camActivate", &levelcontrol::camActivate);
}
