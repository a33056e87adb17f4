/*
 * Derives fade and size from a single elapsed time, which restarts on activation and advances each
 * frame until the duration is reached.
 */
#include "menus/UpgradeFlash.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

void UpgradeFlash::Show() {
  // A duration of 0 counts as finished, which avoids dividing by it. With 0.6 s and growth 0.8,
  // 0.3 s gives t = 0.5: alpha 0.5, scale 1.4.
  const float t = _Seconds > 0.0f ? std::clamp(_Elapsed / _Seconds, 0.0f, 1.0f) : 1.0f;
  if (auto* image = object().Get<fl::UiImage>()) image->color.a = 1.0f - t;
  if (auto* rect = object().Get<fl::UiRect>()) rect->set_local_scale(fl::Vec3(1.0f + _Growth * t));
}

void UpgradeFlash::BecameActive() {
  _Elapsed = 0.0f;
  Show();
}

void UpgradeFlash::EveryFrame() {
  if (_Elapsed >= _Seconds) return;
  _Elapsed += fl::Time::Delta();
  Show();
}

void UpgradeFlash::Register(fl::TypeTable& table) {
  table.Type<UpgradeFlash>("UpgradeFlash")
      .Field("_Seconds", &UpgradeFlash::_Seconds)
      .Field("_Growth", &UpgradeFlash::_Growth);
}
