#pragma once
// The barracks screen in miniature: the eight unit icons of a side in a row at the top,
// the five troop slots in a row below, and a drop-only strip at the foot.

#include <string>

#include "menus/BarracksTroopsInBattle.h"
#include "menus/BarracksUnitDrop.h"
#include "menus/Barracksuniticons.h"
#include "menus/DragScript.h"
#include "menus_fixture.h"
#include "platform/ui/ui_button.h"

namespace menus_test {

class BarracksTest : public MenuScreenTest {
 protected:
  static fl::Vec2 IconAt(int kind) { return {100.0f + 200.0f * kind, 850.0f}; }
  static fl::Vec2 SlotAt(int slot) { return {250.0f + 300.0f * slot, 500.0f}; }
  static constexpr fl::Vec2 kNowhere{1800.0f, 200.0f};
  static constexpr fl::Vec2 kDropStrip{900.0f, 100.0f};

  // Builds the screen for the current side; `extra` may add behaviours to each icon.
  template <typename IconExtra>
  void BuildScreen(IconExtra extra) {
    screen = world.CreateUnfinished("barracksmenu", canvas);
    for (int kind = 1; kind <= 8; ++kind) {
      fl::SceneObject* o =
          Element("unitbutton" + std::to_string(kind), IconAt(kind), {150, 150}, screen);
      o->Add<fl::CanvasGroup>();
      auto* pictures = o->Add<Barracksuniticons>();
      pictures->mojeid = kind;
      SetPictures(*pictures);
      o->Add<DragScript>();
      extra(*o, kind);
      icons[kind - 1] = o;
    }
    for (int slot = 1; slot <= 5; ++slot) {
      fl::SceneObject* o = Element("slot" + std::to_string(slot), SlotAt(slot), {200, 200}, screen);
      fl::SceneObject* marker = world.CreateUnfinished("delete", o);
      auto* s = o->Add<BarracksTroopsInBattle>();
      s->troopid = slot;
      s->emptybutton = {"picture", "empty"};
      s->deleteobject = marker;
      SetPictures(*s);
      auto* button = o->Add<fl::UiButton>();
      button->target = o;
      button->operation = "Deleteme";
      slots[slot - 1] = s;
    }
    Element("dropstrip", kDropStrip, {400, 100}, screen)->Add<BarracksUnitDrop>();
    Finish(screen);
    Step();  // lays the screen out
  }
  void BuildScreen() {
    BuildScreen([](fl::SceneObject&, int) {});
  }

  // The picture a slot shows: "us2", "ger8", "empty" …
  std::string SlotPicture(int slot) const {
    return slots[slot - 1]->object().Get<fl::UiImage>()->picture.name;
  }
  bool MarkerShown(int slot) const { return slots[slot - 1]->deleteobject->active_self(); }
  fl::Vec2 IconPosition(int kind) const {
    return fl::Vec2(icons[kind - 1]->Get<fl::UiRect>()->position());
  }

  fl::SceneObject* screen = nullptr;
  fl::SceneObject* icons[8] = {};
  BarracksTroopsInBattle* slots[5] = {};

 private:
  template <typename T>
  static void SetPictures(T& t) {
    fl::AssetRef* us[] = {&t.ussold1, &t.ussold2, &t.ussold3, &t.ussold4,
                          &t.ussold5, &t.ussold6, &t.ussold7, &t.ussold8};
    fl::AssetRef* ger[] = {&t.gersold1, &t.gersold2, &t.gersold3, &t.gersold4,
                           &t.gersold5, &t.gersold6, &t.gersold7, &t.gersold8};
    for (int k = 0; k < 8; ++k) {
      *us[k] = {"picture", "us" + std::to_string(k + 1)};
      *ger[k] = {"picture", "ger" + std::to_string(k + 1)};
    }
  }
};

}  // namespace menus_test
