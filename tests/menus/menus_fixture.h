#pragma once
// A headless menu screen for the barracks tests: a fresh preference store with the saved
// state at its defaults, a 1920 x 1080 interface canvas, and a mouse driven frame by frame.

#include <functional>
#include <string>
#include <vector>

#include "../state/state_test_support.h"
#include "game/register_game.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"
#include "state/MenuScript.h"
#include "state/initscript.h"

namespace menus_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class MenuScreenTest : public state_testing::StoreTest {
 protected:
  // Buttons call operations through the registration table.
  static void SetUpTestSuite() { RegisterGameTypes(); }

  MenuScreenTest() {
    fl::Screen::SetSize(1920, 1080);
    MenuScript::selectedunit = 0;
    initscript::buyingunit = 0;
    initscript::infomenuunit = 0;
    world.Service<fl::InputService>().SetEventPump([this](fl::InputState& state) {
      for (auto& feed : pending_) feed(state);
      pending_.clear();
    });
    canvas = world.CreateObject("Canvas");
    canvas->Add<fl::Canvas>();
  }

  // An image of `size` reference pixels with its centre at `centre`, built unfinished so the
  // caller adds behaviours before their creation moments run (FinishConstruction).
  fl::SceneObject* Element(const std::string& name, fl::Vec2 centre, fl::Vec2 size,
                           fl::SceneObject* parent = nullptr) {
    fl::SceneObject* o = world.CreateUnfinished(name, parent ? parent : canvas);
    auto* rect = o->Add<fl::UiRect>();
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->size = size;
    rect->anchoredPosition = centre;
    o->Add<fl::UiImage>();
    return o;
  }
  fl::UiLabel* Label(const std::string& name, fl::SceneObject* parent) {
    return world.CreateObject(name, parent)->Add<fl::UiLabel>();
  }
  void Finish(fl::SceneObject* o) { world.FinishConstruction(*o); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  // Each runs one frame.
  void Press(fl::Vec2 at) {
    Feed([at](fl::InputState& s) { s.OnMouseDown(at, false); });
  }
  void MoveTo(fl::Vec2 at) {
    Feed([at](fl::InputState& s) { s.OnMouseMove(at); });
  }
  void Release(fl::Vec2 at) {
    Feed([at](fl::InputState& s) { s.OnMouseUp(at); });
  }
  void Tap(fl::Vec2 at) {
    Press(at);
    Release(at);
  }
  // Press, move there in a few steps, release.
  void DragTo(fl::Vec2 from, fl::Vec2 to) {
    Press(from);
    for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 4.0f));
    Release(to);
  }

  // Runs one frame that starts with these events.
  void Feed(std::function<void(fl::InputState&)> feed) {
    pending_.push_back(std::move(feed));
    world.Frame(kFrame);
  }

  fl::World world;
  fl::SceneObject* canvas = nullptr;

 private:
  std::vector<std::function<void(fl::InputState&)>> pending_;
};

}  // namespace menus_test
