#include "platform/ui/ui_service.h"

#include "platform/core/screen.h"
#include "platform/input/input_service.h"
#include "platform/scene_render/render_service.h"

namespace fl {

UiService::UiService(World& world) : world_(world) {
  world_.Service<InputService>().SetPointerBlockedQuery(
      [this](Vec2 point) { return BlocksPointer(point); });
  JoinRenderService();
}

UiService::~UiService() = default;

void UiService::JoinRenderService() {
  if (drawing_) return;
  RenderService* render = world_.FindService<RenderService>();
  if (!render) return;
  render->AddFrameContributor([this](Frame& frame) { AppendUiQuads(frame); });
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

const UiTree& UiService::Layout() {
  tree_.Build(world_,
              Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  return tree_;
}

bool UiService::BlocksPointer(Vec2 point) {
  return Layout().Hit(point) != nullptr;
}

void UiService::AppendUiQuads(Frame& frame) {
  Painter().Paint(Layout(), frame);
}

std::optional<LabelLayout> UiService::ShapeLabel(const UiLabel& label) {
  for (const UiElement& e : Layout().elements()) {
    if (e.object == &label.object()) return Painter().Shape(label, e);
  }
  return std::nullopt;
}

UiPainter& UiService::Painter() {
  if (!painter_) {
    shaper_ = std::make_unique<LabelShaper>();
    painter_ = std::make_unique<UiPainter>(*shaper_);
    painter_->SetPictureLookup(lookup_);
  }
  return *painter_;
}

}  // namespace fl
