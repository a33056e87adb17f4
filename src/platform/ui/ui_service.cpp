/*
 * Connects the interface tree to input and drawing. Input asks it whether a point is covered and
 * where a named element lies, and the render service calls it for each frame's quads. All of these
 * go through Layout, which builds the one shared tree_ for the current screen size. The shaper and
 * painter are created on first use.
 */
#include "platform/ui/ui_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/input/input_service.h"
#include "platform/scene_render/render_service.h"

namespace fl {

UiService::UiService(World& world) : world_(world) {
  world_.Service<InputService>().SetPointerBlockedQuery(
      [this](Vec2 point) { return BlocksPointer(point); });
  world_.Service<InputService>().SetTargetLocator(
      [this](const std::string& target, std::string& error) { return Locate(target, error); });
  JoinRenderService();
}

UiService::~UiService() = default;

// Does nothing once joined, so the quads are contributed only once. Without a render service
// drawing_ stays false, and a later call can try again.
void UiService::JoinRenderService() {
  if (drawing_) return;
  RenderService* render = world_.FindService<RenderService>();
  if (!render) return;
  render->AddFrameContributor([this](Frame& frame) { AppendUiQuads(frame); });
  // A lookup set beforehand is kept.
  if (!lookup_) {
    SetPictureLookup([render](const AssetRef& picture) { return render->Picture(picture.name); });
  }
  drawing_ = true;
}

void UiService::SetPictureLookup(UiPainter::PictureLookup lookup) {
  lookup_ = std::move(lookup);
  if (painter_) painter_->SetPictureLookup(lookup_);
}

void UiService::DispatchPointer() {
  dispatcher_.Dispatch(world_.Service<InputService>().state(), Layout());
}

// The result refers to tree_, which the next call builds again, so don't keep its elements across
// calls.
const UiTree& UiService::Layout() {
  tree_.Build(world_,
              Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  return tree_;
}

bool UiService::BlocksPointer(Vec2 point) {
  return Layout().Hit(point) != nullptr;
}

namespace {

// The whole path, or its tail below some root: "MainMenu/Play" names "Menus/MainMenu/Play".
bool PathNames(const std::string& path, const std::string& target) {
  if (path == target) return true;
  // The slash check makes the tail start at a whole name: "Play" does not name "Menus/AutoPlay".
  return path.size() > target.size() && path.ends_with(target) &&
         path[path.size() - target.size() - 1] == '/';
}

bool AnyNamed(const SceneObject& object, const std::string& target) {
  if (PathNames(object.Path(), target)) return true;
  for (const SceneObject* child : object.children()) {
    if (AnyNamed(*child, target)) return true;
  }
  return false;
}

}  // namespace

std::optional<Vec2> UiService::Locate(const std::string& target, std::string& error) {
  const UiElement* found = nullptr;
  for (const UiElement& e : Layout().elements()) {
    // An element without a rectangle of its own carries one from above, whose centre would be the
    // wrong place, so it is skipped.
    if (!e.rect || &e.rect->object() != e.object || !PathNames(e.object->Path(), target)) {
      continue;
    }
    if (found) {
      error = fmt::format("names both {} and {}", found->object->Path(), e.object->Path());
      return std::nullopt;
    }
    found = &e;
  }
  if (!found) {
    // Searches every object in the world, laid out or not, to tell an element that is not showing
    // from a mistyped path.
    const auto& roots = world_.roots();
    const bool exists = std::any_of(roots.begin(), roots.end(),
                                    [&](const SceneObject* r) { return AnyNamed(*r, target); });
    error = exists ? "is not active on screen" : "no interface element has this path";
    return std::nullopt;
  }
  const ScreenRect& r = found->rect->rect();
  return r.position + r.size * 0.5f;
}

void UiService::AppendUiQuads(Frame& frame) {
  Painter().Paint(Layout(), frame);
}

// Gives nothing if the label's object is not among the laid-out elements.
std::optional<LabelLayout> UiService::ShapeLabel(const UiLabel& label) {
  for (const UiElement& e : Layout().elements()) {
    if (e.object == &label.object()) return Painter().Shape(label, e);
  }
  return std::nullopt;
}

UiPainter& UiService::Painter() {
  if (!painter_) {
    // The painter keeps a reference to the shaper, so the shaper must exist first. A lookup set
    // before this point is passed on below.
    shaper_ = std::make_unique<LabelShaper>();
    painter_ = std::make_unique<UiPainter>(*shaper_);
    painter_->SetPictureLookup(lookup_);
  }
  return *painter_;
}

}  // namespace fl
