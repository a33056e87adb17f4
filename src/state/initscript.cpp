#include "state/initscript.h"

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "state/SaveGame.h"

namespace {
constexpr int kMainMenuBuildIndex = 1;
}

void initscript::PrepareRun() {
  // Measured before the main menu first changes the resolution, so this stays the native size.
  ScreenResX = fl::Screen::width();
  ScreenResY = fl::Screen::height();
  tutorialLeftPressed = false;
  tutorialRightPressed = false;
  SaveGame::Load();
}

void initscript::FirstFrame() {
  PrepareRun();
  world().RequestLoad(fl::SceneRequest{kMainMenuBuildIndex});
}

void initscript::Register(fl::TypeTable& table) {
  table.Type<initscript>("initscript");
}
