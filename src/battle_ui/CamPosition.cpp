/*
 * All the work happens once, in Created: the tagged camera is looked up, placed and given its
 * field of view, then startgraphics picks the drawing size. Level 0 draws at the low share of
 * ScreenResX by ScreenResY, level 1 at the medium share and any other value at the full size. A
 * scene without the tagged camera still gets its quality level and resolution.
 */
#include "battle_ui/CamPosition.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/scene_physics/camera.h"
#include "state/initscript.h"

namespace {
// Share of the native size a mission draws at on the low and medium levels.
constexpr float kLowScale = 0.7f;
constexpr float kMediumScale = 0.85f;

// Rounds to the nearest whole pixel instead of cutting the fraction off: 768 at 0.7 is 537.6 and
// gives 538.
int Scaled(int native, float scale) {
  return static_cast<int>(std::nearbyint(static_cast<float>(native) * scale));
}
}  // namespace

void CamPosition::Created() {
  cam = world().FindWithTag("MainCamera");
  fl::Screen::SetQualityLevel(initscript::startgraphics);
  if (cam) {
    cam->set_local_position(cameraPos);
    camprop = cam->Get<fl::Camera>();
    if (camprop) camprop->field_of_view = FoW;
  }
  const int x = initscript::ScreenResX;
  const int y = initscript::ScreenResY;
  if (initscript::startgraphics == 0) {
    fl::Screen::SetResolution(Scaled(x, kLowScale), Scaled(y, kLowScale), true);
  } else if (initscript::startgraphics == 1) {
    fl::Screen::SetResolution(Scaled(x, kMediumScale), Scaled(y, kMediumScale), true);
  } else {
    fl::Screen::SetResolution(x, y, true);
  }
}

void CamPosition::Register(fl::TypeTable& table) {
  table.Type<CamPosition>("CamPosition")
      .Field("cam", &CamPosition::cam)
      .Field("camGO", &CamPosition::camGO);
}
