#include "battle_ui/BattleKeys.h"

#include <string>

#include "battle/gamecontrols.h"
#include "battle_ui/ButtonIngameFunc.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_button.h"

namespace {
constexpr int kKeyedSlots = 5;

bool SlotKeyDown(int slot) {
  const std::string digit = std::to_string(slot);
  return fl::Input::KeyDown(digit) || fl::Input::KeyDown("Keypad " + digit);
}
}  // namespace

void BattleKeys::EveryFrame() {
  // The phone's back button arrives as Escape and says nothing about a keyboard.
  if (fl::Input::AnyKeyDown() && !fl::Input::KeyDown("Escape")) keyboardUsed = true;
  for (int slot = 1; slot <= kKeyedSlots; ++slot) {
    if (SlotKeyDown(slot)) PressSlot(slot);
  }
  if (fl::Input::KeyDown("Space") || fl::Input::KeyDown("P")) TogglePause();
}

// Goes through the card's own button, so a key does exactly what a tap does, and nothing
// while the card is hidden or the battle interface is down.
void BattleKeys::PressSlot(int slot) {
  for (ButtonIngameFunc* card : world().FindBehaviours<ButtonIngameFunc>()) {
    if (card->IamButton != slot || !card->object().active_in_hierarchy()) continue;
    if (auto* button = card->object().Get<fl::UiButton>()) button->PointerClick(fl::PointerEvent{});
  }
}

void BattleKeys::TogglePause() {
  auto* controls = object().Get<gamecontrols>();
  if (!controls) return;
  if (gamecontrols::paused) {
    controls->ContinueGame();
  } else if (gamecontrols::victory == 0) {
    controls->PauseGame();
  }
}

void BattleKeys::Register(fl::TypeTable& table) {
  table.Type<BattleKeys>("BattleKeys");
}
