#include "platform/ui/ui_service.h"

#include "platform/core/screen.h"

namespace fl {

UiService::~UiService() = default;

void UiService::SetPictureLookup(UiPainter::PictureLookup lookup) {
  lookup_ = std::move(lookup);
  if (painter_) painter_->SetPictureLookup(lookup_);
}

void UiService::DispatchPointer() {
  if (!input_) return;
  dispatcher_.Dispatch(*input_, Layout());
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
