#pragma once
// A headless battlefield for the presentation behaviours: a focus object tagged "FocusTag",
// the main camera under it, an interface canvas, and input fed frame by frame.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/gamecontrols.h"
#include "battle_ui/TutorialManage.h"
#include "battle_ui/camerascript.h"
#include "battle_ui/fadeinscript.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/scene_physics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "state/initscript.h"

namespace battle_ui_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class BattleField {
 public:
  BattleField() {
    fl::Screen::SetSize(1920, 1080);
    gamecontrols::paused = false;
    camerascript::camerapressed = false;
    camerascript::pressedleft = true;
    TutorialManage::tutorialProgress = 0;
    fadeinscript::aktivovano = false;
    initscript::playedtutorial = 0;
    initscript::tutorialLeftPressed = false;
    initscript::tutorialRightPressed = false;
    world.Service<fl::InputService>().SetEventPump([this](fl::InputState& state) {
      for (auto& feed : pending_) feed(state);
      pending_.clear();
    });
    focus = world.CreateObject("Focus");
    focus->set_tag("FocusTag");
    focus->set_position({0.0f, 0.0f, 30.0f});
    camera = world.CreateObject("Camera", focus);
    camera->set_tag("MainCamera");
    camera->Add<fl::Camera>()->field_of_view = 30.0f;
    canvas = world.CreateObject("Canvas");
    canvas->Add<fl::Canvas>();
  }

  // Runs at the start of the next frame, as the window's events would.
  void Feed(std::function<void(fl::InputState&)> feed) { pending_.push_back(std::move(feed)); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  float focus_z() const { return focus->position().z; }
  float field_of_view() const { return camera->Get<fl::Camera>()->field_of_view; }

  // An image on the canvas, `size` reference pixels, its lower-left corner at `corner`.
  fl::SceneObject* Panel(const char* name, fl::Vec2 corner, fl::Vec2 size) {
    fl::SceneObject* o = world.CreateObject(name, canvas);
    auto* rect = o->Add<fl::UiRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->size = size;
    rect->anchoredPosition = corner;
    o->Add<fl::UiImage>()->color.a = 0.0f;
    return o;
  }

  fl::World world;
  fl::SceneObject* focus;
  fl::SceneObject* camera;
  fl::SceneObject* canvas;

 private:
  std::vector<std::function<void(fl::InputState&)>> pending_;
};

}  // namespace battle_ui_test
