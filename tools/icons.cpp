// Draws the game's pictures into a folder (data/pictures by default): unit icons rendered from
// the unit models, so icon and unit always match (and larger portraits of the same views for
// the barracks), and the interface pictures drawn in code.
// Needs an OpenGL context; with no display, run it with SDL_VIDEODRIVER=offscreen.

#include "interface_pictures.h"
#include "platform/art/model_catalog.h"
#include "platform/core/log.h"
#include "platform/render/model_icon.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kIconSize = 128;
// The barracks' cards show a unit larger than a deployment card does: the same views, sharper.
constexpr int kPortraitSize = 256;

bool Write(const fl::Image& image, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  if (!fl::WritePng(image, file)) return false;
  std::printf("%s\n", file.c_str());
  return true;
}

int Run(const std::filesystem::path& out) {
  auto window = fl::Window::Open({.title = "icons", .size = {64, 64}, .vsync = false});
  if (!window) return 1;
  auto renderer = fl::Renderer::Create();
  if (!renderer) return 1;
  renderer->SetQuality(2);
  bool ok = true;
  const struct {
    fl::Side side;
    const char* name;
  } sides[] = {{fl::Side::kUs, "us"}, {fl::Side::kGerman, "ger"}};
  const struct {
    int size;
    std::filesystem::path folder;
  } sets[] = {{kIconSize, out}, {kPortraitSize, out / "portraits"}};
  for (const auto& set : sets) {
    for (const auto& s : sides) {
      for (int kind = 1; kind <= 8; ++kind) {
        const fl::Image icon =
            fl::RenderModelIcon(*renderer, fl::BuildUnitModel(s.side, kind), set.size);
        ok &= Write(icon, set.folder / "units" /
                              (std::string(s.name) + "_" + std::to_string(kind) + ".png"));
      }
      for (int index = 0; index < 8; ++index) {
        const fl::Image icon =
            fl::RenderModelIcon(*renderer, fl::BuildSurvivalModel(s.side, index), set.size);
        ok &= Write(icon, set.folder / "survival" /
                              (std::string(s.name) + "_" + std::to_string(index) + ".png"));
      }
    }
  }
  for (const auto& picture : fl::tools::InterfacePictures()) {
    ok &= Write(picture.image, out / "ui" / (picture.name + ".png"));
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "data/pictures";
  const int status = Run(out);
  std::fflush(stdout);
  // The GL driver is left loaded: tearing it down under the leak checker reports its own
  // bookkeeping as leaks.
  _exit(status);
}
