#pragma once
// The program-wide state: the player's progress, settings and the flags scenes pass to
// one another. Every field is static and starts from its class default at first use.
// On the start-up scene's object the behaviour records the native screen size, loads the
// saved state and moves on to the main menu.

#include <array>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/type_table.h"

class initscript : public fl::Behaviour {
 public:
  static inline int fraction = 0;  // 0 = US, 1 = Wehrmacht; other values match neither
  static inline int startvolume = 1;
  static inline int startgraphics = 1;
  static inline int plmoney = 0;
  static inline int gamerated = 0;
  static inline bool ukazratetabulku = false;
  static inline int USlevelunlocked = 1;
  static inline int GERlevelunlocked = 1;
  static inline int UStroop1 = 1;
  static inline int UStroop2 = 2;
  static inline int UStroop3 = 3;
  static inline int UStroop4 = 0;
  static inline int UStroop5 = 0;
  static inline int GERtroop1 = 1;
  static inline int GERtroop2 = 2;
  static inline int GERtroop3 = 3;
  static inline int GERtroop4 = 0;
  static inline int GERtroop5 = 0;
  static inline int USsold4unlocked = 0;
  static inline int USsold5unlocked = 0;
  static inline int USsold6unlocked = 0;
  static inline int USsold7unlocked = 0;
  static inline int USsold8unlocked = 0;
  static inline int GERsold4unlocked = 0;
  static inline int GERsold5unlocked = 0;
  static inline int GERsold6unlocked = 0;
  static inline int GERsold7unlocked = 0;
  static inline int GERsold8unlocked = 0;
  static inline int playinglevel = 0;
  static inline int buyingunit = 0;
  static inline bool canleave = true;
  static inline float playedsoundgo = 0.0f;
  static inline bool canplaygo = true;
  static inline bool menufrommission = false;
  static inline int infomenuunit = 0;
  static inline int playedtutorial = 0;
  static inline bool tutorialLeftPressed = false;
  static inline bool tutorialRightPressed = false;
  static inline bool rategamepls = false;
  static inline float playerdifficulty = 0.0f;
  static inline int playedlvls = 0;
  static inline std::string PlayerName = "Player";
  static inline int bloodOn = 1;
  static inline int ScreenResX = 0;
  static inline int ScreenResY = 0;
  static inline int _ConsentGranted = 0;
  static inline int _GameMode = 0;
  static inline int _SurvivalHighscore = 0;
  // Fixed lengths: the save store takes its key count from them.
  static inline std::array<int, 5> _EquippedSurvivalUnits{0, 1, 4, 5, -1};
  static inline std::array<int, 9> _SurvivalUnitsLevels{1, 1, 1, 1, 1, 1, 1, 1, 1};
  static inline std::array<int, 9> _SurvivalUnitsUnlocked{1, 1, 0, 0, 1, 1, 0, 0, 1};
  static inline bool MenuFromSurvival = false;
  static inline int _SurvivalHintShown = 0;

  // Native screen size, clear the tutorial's scroll flags, load the saved state. Also what
  // a run that starts straight in a mission does before its scene loads.
  static void PrepareRun();

  void FirstFrame() override;

  static void Register(fl::TypeTable& table);
};
