/*
 * Plays finger events through the input and UI services and checks which scene objects hear about
 * them and in what order. The fixture builds a world with one canvas; Element places image targets
 * in it, and their recorders append to one shared log, so a single comparison covers both the
 * receivers and the sequence. Input is fed by hand: finger events go into the input state,
 * DispatchPointer turns them into callbacks, and BeginFrame separates one frame's events from the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"

namespace fl {
namespace {

// Writes every pointer moment it hears into a shared log as "name:moment".
class Recorder : public Behaviour {
 public:
  // Not owned. It must be set before the first pointer event, because Note writes through it.
  std::vector<std::string>* log = nullptr;
  void PointerDown(const PointerEvent&) override { Note("down"); }
  void PointerUp(const PointerEvent&) override { Note("up"); }
  void PointerEnter(const PointerEvent&) override { Note("enter"); }
  void PointerExit(const PointerEvent&) override { Note("exit"); }
  void PointerClick(const PointerEvent&) override { Note("click"); }
  void DragBegin(const PointerEvent&) override { Note("dragbegin"); }
  void DragEnd(const PointerEvent&) override { Note("dragend"); }
  void Drop(const PointerEvent&) override { Note("drop"); }

 private:
  void Note(const char* moment) { log->push_back(object().name() + ":" + moment); }
};

class Counter : public Behaviour {
 public:
  int calls = 0;
  void Count() { ++calls; }
};

class PointerDispatchTest : public ::testing::Test {
 protected:
  PointerDispatchTest() {
    Screen::SetSize(1920, 1080);
    canvas_ = world_.CreateObject("Canvas");
    canvas_->Add<Canvas>();
  }

  // A 200 x 200 target centred at `centre` (screen pixels at the reference size).
  SceneObject* Element(const char* name, Vec2 centre, SceneObject* parent = nullptr,
                       bool record = true) {
    SceneObject* o = world_.CreateObject(name, parent ? parent : canvas_);
    auto* rect = o->Add<UiRect>();
    // Both anchors at the parent's lower-left corner make anchoredPosition a plain distance from
    // that corner.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->size = {200, 200};
    rect->anchoredPosition = centre;
    o->Add<UiImage>();
    if (record) o->Add<Recorder>()->log = &log_;
    return o;
  }

  InputState& Input() { return world_.Service<InputService>().state(); }
  void Step() { world_.Frame(1.0f / 60.0f); }
  // The press is dispatched before BeginFrame starts the frame that holds the release, so the two
  // are handled one after the other.
  void Tap(Vec2 at) {
    Step();
    Input().OnFingerDown(0, at);
    world_.Service<UiService>().DispatchPointer();
    Input().BeginFrame(1.0f / 60.0f);
    Input().OnFingerUp(0, at);
    world_.Service<UiService>().DispatchPointer();
  }

  World world_;
  SceneObject* canvas_;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(PointerDispatchTest, TheTopmostElementTakesTheTapAndMissesGoNowhere) {
  Element("Below", {500, 500});
  Element("Above", {550, 500});
  // Below covers x 400 to 600 and Above 450 to 650, so 560 lies in both; Above was created later
  // and is on top.
  Tap({560, 500});
  EXPECT_EQ(log_, (Log{"Above:enter", "Above:down", "Above:up", "Above:click", "Above:exit"}));
  log_.clear();
  Tap({1500, 900});
  EXPECT_TRUE(log_.empty());
}

TEST_F(PointerDispatchTest, AHigherCanvasWinsAndAGroupThatDoesNotBlockPassesThrough) {
  Element("Below", {500, 500});
  SceneObject* overlay = world_.CreateObject("Overlay");
  overlay->Add<Canvas>()->sortOrder = 1;
  SceneObject* top = Element("Top", {500, 500}, overlay);
  Tap({500, 500});
  EXPECT_EQ(log_.front(), "Top:enter");

  // The group takes Top out of the hit test, so the same tap now reaches Below on the lower
  // canvas.
  top->Add<CanvasGroup>()->blocksTouches = false;
  log_.clear();
  Tap({500, 500});
  EXPECT_EQ(log_, (Log{"Below:enter", "Below:down", "Below:up", "Below:click", "Below:exit"}));
}

TEST_F(PointerDispatchTest, ADragDropsOnTheElementUnderTheFingerAtRelease) {
  SceneObject* icon = Element("Icon", {300, 300});
  Element("Slot", {900, 300});
  Element("Elsewhere", {1500, 300});
  auto& ui = world_.Service<UiService>();
  Input().OnFingerDown(0, {300, 300});
  ui.DispatchPointer();
  Input().BeginFrame(0.016f);
  // Moves 40 pixels, enough to begin a drag, yet stays within the icon's 200 to 400, so no exit is
  // logged at this point.
  Input().OnFingerMove(0, {340, 300});
  ui.DispatchPointer();
  // The dragged icon stops blocking so the slot beneath can take the drop.
  icon->Add<CanvasGroup>()->blocksTouches = false;
  Input().BeginFrame(0.016f);
  Input().OnFingerMove(0, {900, 300});
  Input().OnFingerUp(0, {900, 300});
  ui.DispatchPointer();
  // The drop falls between the icon's up and dragend, and there is no click, since the press
  // turned into a drag.
  EXPECT_EQ(log_, (Log{"Icon:enter", "Icon:down", "Icon:dragbegin", "Icon:exit", "Slot:enter",
                       "Icon:up", "Slot:drop", "Icon:dragend", "Slot:exit"}));
}

TEST_F(PointerDispatchTest, EachFingerIsItsOwnPointer) {
  Element("Left", {300, 300});
  Element("Right", {1500, 300});
  auto& ui = world_.Service<UiService>();
  Input().OnFingerDown(0, {300, 300});
  Input().OnFingerDown(1, {1500, 300});
  ui.DispatchPointer();
  Input().BeginFrame(0.016f);
  Input().OnFingerUp(1, {1500, 300});
  ui.DispatchPointer();
  // Finger 0 is still down at the end, so Left gets no up, click or exit.
  EXPECT_EQ(log_, (Log{"Left:enter", "Left:down", "Right:enter", "Right:down", "Right:up",
                       "Right:click", "Right:exit"}));
}

TEST_F(PointerDispatchTest, UiUnderThePointerBlocksTapsOnColliders) {
  SceneObject* panel = Element("Panel", {500, 500});
  auto& input = world_.Service<InputService>();
  // PointerBlocked takes a position and needs no finger down. An inactive element, or one whose
  // image is no raycast target, does not block.
  EXPECT_TRUE(input.PointerBlocked({500, 500}));
  EXPECT_FALSE(input.PointerBlocked({1200, 500}));
  panel->Get<UiImage>()->raycastTarget = false;
  EXPECT_FALSE(input.PointerBlocked({500, 500}));
  panel->Get<UiImage>()->raycastTarget = true;
  panel->SetActive(false);
  EXPECT_FALSE(input.PointerBlocked({500, 500}));
}

TEST_F(PointerDispatchTest, AButtonCallsItsOperationByNameOnTheTarget) {
  // A static initializer runs once per process, so repeating the test does not register the type
  // twice.
  static const bool registered = [] {
    TypeTable::Get().Type<Counter>("UiTestCounter").Operation("Count", &Counter::Count);
    return true;
  }();
  ASSERT_TRUE(registered);
  SceneObject* receiver = world_.CreateObject("Receiver");
  receiver->Add<Recorder>()->log = &log_;  // has no such operation: skipped
  auto* counter = receiver->Add<Counter>();
  SceneObject* button = Element("Button", {500, 500});
  auto* b = button->Add<UiButton>();
  b->target = receiver;
  b->operation = "Count";
  Element("Icon", {500, 500}, button, false);
  Tap({500, 500});  // on the child icon: the button above takes it
  EXPECT_EQ(counter->calls, 1);

  b->interactable = false;
  Tap({500, 500});
  // Switched back on so that the next tap is stopped by the group alone. The count of 1 checked
  // below then covers both refusals.
  b->interactable = true;
  auto* group = button->Add<CanvasGroup>();
  group->interactable = false;
  Tap({500, 500});
  EXPECT_EQ(counter->calls, 1);
  group->interactable = true;
  Tap({500, 500});
  EXPECT_EQ(counter->calls, 2);
}

}  // namespace
}  // namespace fl
